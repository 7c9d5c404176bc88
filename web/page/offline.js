// Registers the service worker (sw.js) that keeps the page for use without a network, and
// tells the page when a new version has taken over since this one was loaded: a page must then
// load again rather than start files of the new version under the old one.
(function (root) {
  'use strict';

  let replaced = false;
  if ('serviceWorker' in navigator) {
    const controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled) replaced = true;
    });
    // A browser that refuses (a file opened from the disk, private windows of some browsers)
    // gives the page as it was, without working offline.
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  root.PageVersion = { replacedSinceLoad: () => replaced };
})(this);
