"""Speed of the web page in headless Chromium (run on demand, never as a
test): from opening the page to the first usable 计算, against a blank page
opened alternately in the same browser; one press of 计算, from the click
to the sixteen texts written; and one press of the moist-air tab's 计算. Prints medians.
    /usr/bin/python3 scripts/web_speed.py build/web/dist [rounds]"""

import pathlib
import statistics
import sys
import tempfile

import web_browser

PRESSES = 500


def press_batch(driver, button_id, value_id, values):
    """Milliseconds per press of `button_id` over a batch of PRESSES, with
    `value_id` holding 5, 6, … in turn (`values` of them): the browser's
    clock is coarse (0.1 ms), so presses are timed in batches."""
    return driver.execute_script("""
        const button = document.getElementById(arguments[1]);
        const value = document.getElementById(arguments[2]);
        const t0 = performance.now();
        for (let i = 0; i < arguments[0]; ++i) {
          value.value = String(5 + i % arguments[3]);
          button.click();
        }
        return (performance.now() - t0) / arguments[0];""", PRESSES, button_id, value_id, values)


def main():
    dist = pathlib.Path(sys.argv[1]).resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    page = (dist / "index.html").as_uri()
    with tempfile.TemporaryDirectory() as folder, web_browser.chromium() as driver:
        blank = pathlib.Path(folder) / "blank.html"
        blank.write_text("<!doctype html><meta charset=utf-8><title>blank</title>")
        opened, blanks = [], []
        for _ in range(rounds):
            driver.get(blank.as_uri())
            blanks.append(driver.execute_script(
                "return performance.getEntriesByType('navigation')[0].loadEventEnd"))
            driver.get(page)
            web_browser.wait_ready(driver)
            opened.append(driver.execute_script(
                "return performance.getEntriesByName('rorimet-ready')[0].startTime"))
        batches = [press_batch(driver, "compute", "value", 20) for _ in range(rounds)]
        # The moist-air tab: from the click to every quantity of both
        # states written, with the wet bulb solved each time.
        driver.execute_script("location.hash = '#moist-air';"
                              "document.getElementById('state-to-pressure').value = '800000';")
        states = [press_batch(driver, "state-compute", "state-value", 90) for _ in range(rounds)]
    page_ms, blank_ms = statistics.median(opened), statistics.median(blanks)
    print(f"open to first usable 计算: {page_ms:.1f} ms (blank page loaded: {blank_ms:.1f} ms; "
          f"difference {page_ms - blank_ms:.1f} ms; median of {rounds})")
    print(f"one press of 计算, click to 16 texts written: {statistics.median(batches) * 1000:.0f} µs "
          f"(median of {rounds} batches of {PRESSES} presses; slowest batch {max(batches) * 1000:.0f} µs)")
    print(f"one press of the moist-air 计算 (RH 5…94 %, with a second pressure), click to both states written: "
          f"{statistics.median(states) * 1000:.0f} µs (median of {rounds} batches of {PRESSES} presses; "
          f"slowest batch {max(states) * 1000:.0f} µs)")


if __name__ == "__main__":
    main()
