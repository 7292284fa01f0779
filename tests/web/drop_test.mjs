// A file dropped on the page: the open folder's own level opens as "L" would open it; a file
// of the same name from elsewhere, or any other file, changes nothing (the editor says why on
// its text line). "T" starts nothing here.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openSitePage } from "./browser.mjs";

let opened, page, session;

before(async () => {
  opened = await openSitePage();
  ({ page, session } = opened);
  await page.goto(opened.url + "index.html?sample");
  await session.settle();
});

after(async () => {
  if (opened) await opened.close();
});

// Drops a file of `bytes` (the sample's own file `from` when bytes is null) named `name`.
async function drop(name, from, bytes = null) {
  const received = await page.evaluate(() => window.tavixPage.eventsReceived());
  await page.evaluate(async (name, from, bytes) => {
    const content = bytes ? new Uint8Array(bytes)
                          : new Uint8Array(await (await fetch("sample/" + from)).arrayBuffer());
    const transfer = new DataTransfer();
    transfer.items.add(new File([content], name));
    const target = document.getElementById("screen");
    target.dispatchEvent(new DragEvent("dragover", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    target.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, name, from, bytes);
  await page.waitForFunction((before) => window.tavixPage.eventsReceived() > before,
                             { polling: 10, timeout: 30000 }, received);
  await session.settle();
}

test("the folder's own level dropped on the page opens", async () => {
  assert.equal(await page.title(), "Tavix Edit - A1.mni");
  await drop("B1.mni", "B1.mni");
  assert.equal(await page.title(), "Tavix Edit - B1.mni");
});

test("a level from elsewhere or another file opens nothing and changes no file", async () => {
  const before = await session.fileInPage("C1.mni");
  await drop("C1.mni", null, [1, 2, 3]);
  await session.play([{ key: "space" }]); // the key the refusal waits for
  await drop("tiles.mni", "tiles.mni");
  await session.play([{ key: "space" }]);
  assert.equal(await page.title(), "Tavix Edit - B1.mni");
  assert.deepEqual(await session.fileInPage("C1.mni"), before);
});

test("T starts nothing on the page", async () => {
  await session.play([{ key: "t" }, { key: "space" }]);
  assert.equal(await page.title(), "Tavix Edit - B1.mni");
  assert.deepEqual(await page.evaluate(() => [...window.tavixPage.changed.keys()]), []);
});

test("the page logged no errors", () => {
  assert.deepEqual(opened.problems, []);
});
