// Where the page tests find the native build and the web page (set by `make test-web`).
import path from "node:path";

function directory(variable) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} is not set: run the page tests with make test-web`);
  return path.resolve(value);
}

export const BUILD_DIR = directory("TAVIX_BUILD_DIR");
export const SITE_DIR = directory("TAVIX_SITE_DIR");
export const EDIT = path.join(BUILD_DIR, "src/host/tavix-edit");
export const SAMPLE_DIR = path.join(SITE_DIR, "sample");
