// The check page as a pupil sees it, for the browser tests of the check page.
'use strict';

const { typeInto } = require('./page_driver.js');

// The field of the answer to example n, found by its accessible name as a screen reader or a
// voice command finds it.
function answerField(n) {
  return `::-p-aria([name="Ответ ${n}"][role="textbox"])`;
}

// Waits until the check page has done with the card asked for (shown, or refused), and says
// which.
async function waitForCheck(page) {
  await page.waitForSelector('#check[data-state="card"], #check[data-state="refused"]',
    { timeout: 30000 });
  return page.$eval('#check', (view) => view.dataset.state);
}

// Opens an address of the page on the page already open, as the browser does when only the
// part after "#" changes, and waits for the card.
async function goToHash(page, hash) {
  await page.evaluate((wanted) => {
    document.getElementById('check').dataset.state = 'asked';
    location.hash = wanted;
  }, hash);
  return waitForCheck(page);
}

// What the check page shows of the card: the key line, the header and the example lines.
async function shownCard(page) {
  return page.evaluate(() => ({
    visible: !document.getElementById('check-card').hidden,
    keyLine: document.getElementById('check-key-line').textContent,
    header: document.getElementById('check-header').textContent,
    lines: Array.from(document.querySelectorAll('#check-examples .check-line'),
      (line) => line.textContent),
  }));
}

// Types the answers (null: leaves the field as it is).
async function typeAnswers(page, answers) {
  for (const [index, answer] of answers.entries()) {
    if (answer !== null) await typeInto(page, answerField(index + 1), answer);
  }
}

// "Проверить", and what the page then shows: beside each field its mark, under it its message,
// whether the field is marked invalid; and the score line.
async function checkAnswers(page) {
  await page.evaluate(() => { document.getElementById('check').dataset.state = 'asked'; });
  await page.click('#check-submit');
  await page.waitForSelector('#check[data-state="marked"]', { timeout: 10000 });
  return marksShown(page);
}

async function marksShown(page) {
  return page.evaluate(() => ({
    marks: Array.from({ length: 12 }, (_, i) => {
      const n = i + 1;
      return {
        mark: document.getElementById('check-mark-' + n).innerText,
        message: document.getElementById('check-message-' + n).innerText,
        invalid: document.getElementById('check-answer-' + n).ariaInvalid === 'true',
      };
    }),
    score: document.getElementById('check-score').innerText,
  }));
}

module.exports = {
  answerField, waitForCheck, goToHash, shownCard, typeAnswers, checkAnswers,
  marksShown,
};
