"""The web page in headless Chromium, against rorimet-convert: every result
text the page shows must be what the command line prints for the same input.
Also the keyboard alone, the remembered language, and that the page asks for
nothing outside its own origin. Run by scripts/web_check.sh."""

import argparse
import csv
import io
import pathlib
import subprocess
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import web_browser

# One press of 计算: what is typed and chosen. `cli_value` is the value as
# the command line takes it when the page's text is read leniently as the
# window reads it ("50%" is 50), else the typed text.
PRESSES = [
    # name, measure, value, temperature, pressure, unit, direction, cli_value
    ("as the window starts", "td", "10", "20", "0.3", "MPa", "to-standard", None),
    ("relative humidity brought up in bar", "rh", "50", "-10", "3", "bar", "to-current", None),
    ("volume ratio let down from mbar", "ppm", "12000", "25", "500", "mbar", "to-standard", None),
    ("absolute humidity brought up in Pa", "gm3", "9.1", "30", "200000", "Pa", "to-current", None),
    ("mg/m3 brought up in MPa", "mgm3", "9105.3", "20", "0.7", "MPa", "to-current", None),
    ("mixing ratio below freezing let down from bar", "gkg", "0.5", "-20", "2", "bar", "to-standard", None),
    ("frost point side: dew point at -40", "td", "-40", "-5", "0", "Pa", "to-standard", None),
    ("full-width digits", "rh", "５０．５", "２０", "０．３", "MPa", "to-standard", None),
    ("text after the number is read as the window reads it", "rh", "50%", "20", "0.3", "MPa", "to-standard", "50"),
    ("letters in the pressure box are kept and read as the window reads them", "td", "5", "20", "0.5abc", "bar",
     "to-current", None),
    ("huge values give the window's infinity texts", "ppm", "1e300", "20", "0.3", "MPa", "to-standard", None),
]
PAGE_ROWS = [("bar", "1"), ("MPa", "0.25"), ("kPa", "101.325"), ("atm", "1"), ("kgfcm2", "3.5"),
             ("mmHg", "760"), ("psi", "14.7")]


class Checker:
    def __init__(self, convert):
        self.convert = convert
        self.failures = []

    def expect(self, what, got, wanted):
        if got != wanted:
            self.failures.append(f"{what}: page {got!r}, expected {wanted!r}")

    def cli_csv(self, *args):
        out = subprocess.run([self.convert, *args, "--format", "csv"], capture_output=True, text=True, check=True)
        header, values = list(csv.reader(io.StringIO(out.stdout)))[:2]
        return dict(zip(header, values))


def type_into(driver, element_id, text):
    box = driver.find_element(By.ID, element_id)
    box.click()
    box.send_keys(Keys.CONTROL, "a")
    box.send_keys(Keys.DELETE)
    if any(ord(c) > 0xFFFF for c in text):
        raise ValueError("text outside the basic plane")
    box.send_keys(text)
    return box


def press(driver, measure, value, temperature, pressure, unit, direction):
    Select(driver.find_element(By.ID, "measure")).select_by_value(measure)
    type_into(driver, "value", value)
    type_into(driver, "temperature", temperature)
    type_into(driver, "pressure", pressure)
    Select(driver.find_element(By.ID, "unit")).select_by_value(unit)
    driver.find_element(By.ID, direction).click()
    driver.find_element(By.ID, "compute").click()


def results(driver, columns):
    return {c: driver.find_element(By.ID, c).text for c in columns}


def check_presses(driver, checker, where):
    for name, measure, value, temperature, pressure, unit, direction, cli_value in PRESSES:
        press(driver, measure, value, temperature, pressure, unit, direction)
        wanted = checker.cli_csv("humidity", "--measure", measure, cli_value or value, "--temperature", temperature,
                                 "--pressure", pressure.rstrip("abc"), "--unit", unit, "--direction", direction)
        wanted.pop("warning")
        checker.expect(f"{where}: press '{name}'", results(driver, wanted.keys()), wanted)
        checker.expect(f"{where}: '{name}' keeps the pressure text", driver.find_element(By.ID, "pressure")
                       .get_attribute("value"), pressure)


def check_carried_press(driver, checker):
    """A press with no measure chosen (as a script can leave the list) writes
    no standard box: they keep the last press's texts, and the working rows
    convert the state that press left for the new pressure."""
    press(driver, "rh", "40", "25", "0.3", "MPa", "to-standard")
    first = checker.cli_csv("humidity", "--measure", "rh", "40", "--temperature", "25", "--pressure", "0.3",
                            "--unit", "MPa", "--direction", "to-standard")
    driver.execute_script("document.getElementById('measure').selectedIndex = -1")
    type_into(driver, "value", "99")
    type_into(driver, "pressure", "6")
    Select(driver.find_element(By.ID, "unit")).select_by_value("bar")
    driver.find_element(By.ID, "to-current").click()
    driver.find_element(By.ID, "compute").click()
    working = checker.cli_csv("humidity", "--measure", "rh", "40", "--temperature", "25", "--pressure", "6",
                              "--unit", "bar", "--direction", "to-current")
    wanted = {k: (first if k.startswith("standard_") else working)[k] for k in first if k != "warning"}
    checker.expect("press with no measure chosen", results(driver, wanted.keys()), wanted)


def check_pressure_page(driver, checker, base):
    driver.get(base + "#pressure-page")
    web_browser.wait_ready(driver)
    for unit, text in PAGE_ROWS:
        type_into(driver, "page-" + unit, text)
        driver.find_element(By.ID, "convert-" + unit).click()
        wanted = checker.cli_csv("pressure", text, unit)
        got = {u: driver.find_element(By.ID, "page-" + u).get_attribute("value") for u in wanted}
        checker.expect(f"pressure page from {text} {unit}", got, wanted)


def focus_order(driver, start, count):
    """The ids Tab reaches, `count` presses from element `start` (None: the
    start of the document)."""
    if start:
        driver.execute_script("document.getElementById(arguments[0]).focus()", start)
    else:
        driver.execute_script("document.activeElement.blur()")
    order = []
    for _ in range(count):
        ActionChains(driver).send_keys(Keys.TAB).perform()
        order.append(driver.switch_to.active_element.get_attribute("id"))
    return order


def check_keyboard(driver, checker, base):
    driver.get(base + "#humidity")
    web_browser.wait_ready(driver)
    # In a group of radio boxes Tab reaches the checked one.
    checked = driver.execute_script("return document.querySelector('[name=direction]:checked').id")
    wanted = ["language", "tab-humidity", "tab-pressure", "tab-state", "measure", "value", "temperature",
              "pressure", "unit", checked, "compute"]
    checker.expect("Tab order of the humidity page", focus_order(driver, None, len(wanted)), wanted)
    # Enter in a field computes.
    Select(driver.find_element(By.ID, "measure")).select_by_value("rh")
    type_into(driver, "temperature", "20")
    type_into(driver, "pressure", "0.3")
    Select(driver.find_element(By.ID, "unit")).select_by_value("MPa")
    driver.find_element(By.ID, "to-standard").click()
    type_into(driver, "value", "30").send_keys(Keys.ENTER)
    wanted = checker.cli_csv("humidity", "--measure", "rh", "30", "--temperature", "20")
    checker.expect("Enter in the value box", results(driver, ["standard_dew_point"])["standard_dew_point"],
                   wanted["standard_dew_point"])
    # A tab link reached by Tab opens its page with Enter; Enter there converts the row.
    driver.find_element(By.ID, "tab-pressure").send_keys(Keys.ENTER)
    checker.expect("Enter on the pressure tab", driver.find_element(By.ID, "panel-pressure").is_displayed(), True)
    wanted_page = ["page-bar", "convert-bar", "", "", "page-MPa"]
    checker.expect("Tab order into the pressure page", focus_order(driver, "tab-state", 5), wanted_page)
    type_into(driver, "page-psi", "100").send_keys(Keys.ENTER)
    checker.expect("Enter in a pressure row", driver.find_element(By.ID, "page-bar").get_attribute("value"),
                   checker.cli_csv("pressure", "100", "psi")["bar"])


def check_language(driver, checker, base):
    driver.get(base)
    web_browser.wait_ready(driver)
    checker.expect("Chinese first", driver.find_element(By.ID, "compute").text, "计算")
    driver.find_element(By.ID, "language").click()
    driver.get(base)
    web_browser.wait_ready(driver)
    checker.expect("English remembered", driver.find_element(By.ID, "compute").text, "Compute")
    checker.expect("English page language", driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "en")
    driver.find_element(By.ID, "language").click()


def check_requests(driver, checker, where, origin):
    urls = web_browser.requested_urls(driver, origin)
    outside = [u for u in urls if not (u.startswith(origin) or u.startswith("data:"))]
    checker.expect(f"{where}: requests outside the page", outside, [])
    checker.expect(f"{where}: the page's own files were seen in the log", any(u.endswith("rorimet-core.js") for u in urls),
                   True)


def run(base, origin, where, checker):
    with web_browser.chromium() as driver:
        driver.get(base)
        web_browser.wait_ready(driver)
        check_presses(driver, checker, where)
        check_carried_press(driver, checker)
        check_pressure_page(driver, checker, base)
        check_keyboard(driver, checker, base)
        check_language(driver, checker, base)
        check_requests(driver, checker, where, origin)
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        checker.expect(f"{where}: console errors", errors, [])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True, help="the built page (build/web/dist)")
    parser.add_argument("--convert", required=True, help="rorimet-convert")
    args = parser.parse_args()
    dist = pathlib.Path(args.dist).resolve()
    checker = Checker(args.convert)
    page = (dist / "index.html").as_uri()
    run(page, dist.as_uri(), "file://", checker)
    with web_browser.static_server(str(dist)) as base:
        run(base, base, "static server", checker)
    for failure in checker.failures:
        print("FAIL", failure)
    print(f"web page: {'all checks passed' if not checker.failures else f'{len(checker.failures)} failures'}")
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
