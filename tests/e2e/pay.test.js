// End to end in a real browser: the game (pay_driver) logs in and asks its embedded back end for
// a payment page; headless Chromium opens that page, a screenshot is kept, the pay button is
// pressed; the game's recharge check then claims the paid order and credits its gems, once.
//
//   BK_PAY_DRIVER=<path to bk_e2e_pay_driver> node --test pay.test.js
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const puppeteer = require('puppeteer-core');

const repo = path.resolve(__dirname, '..', '..');
const driverPath = process.env.BK_PAY_DRIVER || path.join(repo, 'build', 'tests', 'bk_e2e_pay_driver');
const screenshotPath = process.env.BK_PAY_SCREENSHOT || path.join(repo, 'docs', 'pay-page.png');
// Two polls of the recharge check after the credit: time enough for a second credit to show.
const QUIET_MS = 12000;

function chromiumPath() {
  try {
    const found = execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
    if (found) return found;
  } catch (_) {
    // not on the PATH
  }
  return '/usr/bin/chromium';
}

// The driver's output as events: waitFor(prefix) resolves with the first line (seen or to come).
function startDriver(dataDir) {
  const child = spawn(driverPath, ['--data', dataDir, '--seconds', '120'], { stdio: ['pipe', 'pipe', 'pipe'] });
  const lines = [];
  const waiters = [];
  const stderr = [];
  child.stderr.on('data', (chunk) => stderr.push(chunk.toString()));
  readline.createInterface({ input: child.stdout }).on('line', (line) => {
    lines.push(line);
    for (const w of [...waiters]) {
      if (line.startsWith(w.prefix)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(line);
      }
    }
  });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  return {
    lines,
    exited,
    stderrText: () => stderr.join('').slice(-4000),
    waitFor(prefix, ms) {
      const seen = lines.find((l) => l.startsWith(prefix));
      if (seen) return Promise.resolve(seen);
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => {
          waiters.splice(waiters.indexOf(w), 1);
          reject(new Error(`no "${prefix}" line within ${ms} ms; saw:\n${lines.join('\n')}`));
        }, ms);
        const w = {
          prefix,
          resolve: (line) => {
            clearTimeout(timer);
            resolve(line);
          },
        };
        waiters.push(w);
      });
    },
    quit() {
      child.stdin.end('quit\n');
    },
  };
}

test('a payment page paid in the browser is credited once by the game', { timeout: 180000 }, async () => {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'bk-e2e-data-'));
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'bk-e2e-chromium-'));
  const driver = startDriver(dataDir);
  let browser;
  try {
    const page = (await driver.waitFor('PAGE ', 60000)).slice('PAGE '.length);
    assert.match(page, /^http:\/\/127\.0\.0\.1:\d+\/hpay\/page\/BK[0-9a-f]+\?uniwebview=1$/);
    assert.equal(await driver.waitFor('GEMS ', 10000), 'GEMS 0');

    const args = [
      '--headless',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--user-data-dir=${profileDir}`,
    ];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
    const tab = await browser.newPage();
    await tab.setViewport({ width: 480, height: 640 });
    const outside = [];
    tab.on('request', (r) => {
      if (!r.url().startsWith(new URL(page).origin)) outside.push(r.url());
    });
    const response = await tab.goto(page, { waitUntil: 'load' });
    assert.equal(response.status(), 200);
    assert.equal(await tab.$eval('#items', (e) => e.textContent), '500 gems');
    assert.equal(await tab.$eval('#price', (e) => e.textContent), '4.99 USD');
    assert.match(await tab.$eval('#channel', (e) => e.textContent), /card/);
    assert.equal(await tab.$eval('#order', (e) => e.textContent), new URL(page).pathname.split('/').pop());
    fs.mkdirSync(path.dirname(screenshotPath), { recursive: true });
    await tab.screenshot({ path: screenshotPath, fullPage: true });

    await Promise.all([tab.waitForNavigation({ waitUntil: 'load' }), tab.click('#pay')]);
    assert.equal(await tab.$eval('#outcome', (e) => e.dataset.outcome), 'paid');
    assert.deepEqual(outside, [], 'the page loads nothing from elsewhere');

    const credited = await driver.waitFor('CREDITED ', 30000);
    assert.match(credited, / 500$/);
    assert.equal(await driver.waitFor('GEMS 500', 10000), 'GEMS 500');

    // The page of the paid order has no pay button any more; later polls credit nothing.
    await tab.goto(page, { waitUntil: 'load' });
    assert.equal(await tab.$('#pay'), null, 'a paid order has no pay button');
    await new Promise((r) => setTimeout(r, QUIET_MS));
    assert.equal(driver.lines.filter((l) => l.startsWith('CREDITED ')).length, 1, driver.lines.join('\n'));
    assert.deepEqual(
      driver.lines.filter((l) => l.startsWith('GEMS ')),
      ['GEMS 0', 'GEMS 500'],
      'the gems changed once',
    );
  } catch (e) {
    e.message += `\n--- driver stderr (tail) ---\n${driver.stderrText()}`;
    throw e;
  } finally {
    if (browser) await browser.close();
    driver.quit();
    await driver.exited;
    fs.rmSync(profileDir, { recursive: true, force: true });
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
});
