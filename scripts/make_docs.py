#!/usr/bin/env python3
"""The documents as the packages install them.

make_docs.py html GUIDE.md OUT.html   the guide as one HTML page (python3-markdown), its
                                      pictures and links relative as in the source
make_docs.py readme README.md OUT.md  the README with its links pointed at the installed
                                      files: docs/X -> X, LICENSE -> copyright
"""
import html
import re
import sys

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
body {{ font-family: sans-serif; max-width: 52em; margin: 1em auto; padding: 0 1em; line-height: 1.45; }}
img {{ max-width: 100%; image-rendering: pixelated; }}
table {{ border-collapse: collapse; }}
td, th {{ border: 1px solid #bbb; padding: 0.2em 0.5em; vertical-align: top; }}
pre, code {{ background: #f2f2f2; }}
pre {{ padding: 0.5em; overflow-x: auto; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""


def guide_html(source, out):
    import markdown  # python3-markdown

    with open(source, encoding="utf-8") as f:
        text = f.read()
    title = next((line[2:].strip() for line in text.splitlines() if line.startswith("# ")), "Guide")
    body = markdown.markdown(text, extensions=["tables", "fenced_code", "toc"], output_format="html")
    # A link to another of the documents goes to its page where there is one.
    body = re.sub(r'href="guide\.md(#[^"]*)?"', lambda m: 'href="guide.html' + (m.group(1) or "") + '"', body)
    with open(out, "w", encoding="utf-8") as f:
        f.write(PAGE.format(title=html.escape(title), body=body))


def installed_readme(source, out, license_name):
    with open(source, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"\]\(docs/", "](", text)
    text = text.replace("](LICENSE)", "](" + license_name + ")")
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "html":
        guide_html(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 4 and sys.argv[1] == "readme":
        installed_readme(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else "copyright")
    else:
        sys.exit(__doc__)


main()
