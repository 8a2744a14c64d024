"""Screenshots of the web page's three tabs at 1280 and 390 CSS pixels wide,
each after a typical use (a press of 计算, 1 atm converted, a compressed-air
line let down to the atmosphere), whole pages. Run with Debian's interpreter:
    /usr/bin/python3 scripts/web_screenshots.py build/web/dist docs/screenshots"""

import base64
import pathlib
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

import web_browser

WIDTHS = [1280, 390]


def use_humidity(driver):
    driver.find_element(By.ID, "compute").click()


def use_pressure(driver):
    box = driver.find_element(By.ID, "page-atm")
    box.send_keys("1")
    driver.find_element(By.ID, "convert-atm").click()
    box.click()  # the row being edited shows its unit in red


def use_state(driver):
    # A compressed-air line at 7 bar(g) with a pressure dew point of 3 °C,
    # let down to the atmosphere.
    Select(driver.find_element(By.ID, "state-measure")).select_by_value("dew-point")
    driver.find_element(By.ID, "state-value").clear()
    driver.find_element(By.ID, "state-value").send_keys("3")
    driver.find_element(By.ID, "state-pressure").send_keys("7")
    Select(driver.find_element(By.ID, "state-pressure-unit")).select_by_value("bar")
    driver.find_element(By.ID, "state-gauge").click()
    driver.find_element(By.ID, "state-to-pressure").send_keys("0")
    driver.find_element(By.ID, "state-compute").click()


TABS = [("humidity", "humidity", use_humidity), ("pressure", "pressure-page", use_pressure),
        ("moist-air", "moist-air", use_state)]


def shoot(driver, width, path):
    height = driver.execute_script("return document.documentElement.scrollHeight")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 500})
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True})
    path.write_bytes(base64.b64decode(shot["data"]))


def main():
    dist = pathlib.Path(sys.argv[1]).resolve()
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    with web_browser.chromium() as driver:
        for width in WIDTHS:
            for name, fragment, use in TABS:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 500})
                driver.get((dist / "index.html").as_uri() + "#" + fragment)
                driver.refresh()
                web_browser.wait_ready(driver)
                use(driver)
                shoot(driver, width, out / f"web-{name}-{width}.png")
                print(out / f"web-{name}-{width}.png")


if __name__ == "__main__":
    main()
