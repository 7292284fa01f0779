// tavix-docs write DOCS         runs DOCS/scripts/*.script, writing the pictures into DOCS
// tavix-docs check DOCS SCRATCH runs them into SCRATCH and compares with the pictures in DOCS
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "docpictures/doc_scripts.h"
#include "docpictures/picture_compare.h"

namespace {

namespace fs = std::filesystem;
using docpictures::compare_picture_folders;
using docpictures::run_doc_scripts;

constexpr int STATUS_DIFFERENT = 1;
constexpr int STATUS_USAGE = 2;
const char* const PICTURE_FOLDER = "images";

int report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::cerr << "tavix-docs: " << problem << "\n";
  return problems.empty() ? 0 : STATUS_DIFFERENT;
}

void remove_pictures(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".png") fs::remove(entry.path(), error);
}

int usage() {
  std::cerr << "usage: tavix-docs write DOCS\n"
               "       tavix-docs check DOCS SCRATCH\n";
  return STATUS_USAGE;
}

int run(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "write") {
    const fs::path docs = fs::absolute(args[1]);
    std::random_device random;
    const fs::path scratch = fs::temp_directory_path() / ("tavix-docs-" + std::to_string(random()));
    // Every picture is made again; one that no script makes any more goes.
    remove_pictures(docs / PICTURE_FOLDER);
    fs::create_directories(docs / PICTURE_FOLDER);
    const int status = report(run_doc_scripts(docs / "scripts", docs, scratch));
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return status;
  }
  if (args.size() == 3 && args[0] == "check") {
    const fs::path docs = fs::absolute(args[1]);
    const fs::path scratch = fs::absolute(args[2]);
    // Pictures left from an earlier check must not count as made now. Only pictures go:
    // the folder is the caller's.
    remove_pictures(scratch / PICTURE_FOLDER);
    fs::create_directories(scratch / PICTURE_FOLDER);
    std::vector<std::string> problems = run_doc_scripts(docs / "scripts", scratch, scratch);
    const std::vector<std::string> differences =
        compare_picture_folders(docs / PICTURE_FOLDER, scratch / PICTURE_FOLDER);
    problems.insert(problems.end(), differences.begin(), differences.end());
    const int status = report(problems);
    if (status != 0) std::cerr << "tavix-docs: run `make docs` and look at the changed pictures\n";
    return status;
  }
  return usage();
}

} // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    std::cerr << "tavix-docs: " << failure.what() << "\n";
    return STATUS_DIFFERENT;
  }
}
