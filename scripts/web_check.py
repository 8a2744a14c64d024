"""The web page in headless Chromium, against rorimet-convert: every result
text the page shows must be what the command line prints for the same input.
Also the keyboard alone, the remembered language, and that the page asks for
nothing outside its own origin. Run by scripts/web_check.sh."""

import argparse
import csv
import io
import json
import pathlib
import subprocess
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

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
# The moist-air tab: what is typed and chosen, as the command line's options
# of `rorimet-convert state` (pressure and to-pressure empty: not given).
# name, temperature, temperature unit, measure, value, pressure, pressure unit, gauge, gas, to-pressure
STATES = [
    ("relative humidity at the standard atmosphere, with a compressor line", "20", "C", "rh", "50", "", "Pa", False,
     "air", "800000"),
    ("dew point of a compressed line let down to the atmosphere", "25", "C", "dew-point", "3", "7", "bar", True, "air",
     "0"),
    ("frost point in kelvin", "263.15", "K", "frost-point", "250", "101.325", "kPa", False, "air", ""),
    ("relative humidity in fahrenheit at a gauge pressure in psi", "68", "F", "rh", "40", "100", "psi", True, "air",
     "14.7"),
    ("relative humidity over ice", "-10", "C", "rh-ice", "80", "1013.25", "hPa", False, "air", ""),
    ("vapour pressure in hectopascals", "25", "C", "vapour-pressure", "12", "1013.25", "hPa", False, "air", ""),
    ("ppmv in MPa brought down", "20", "C", "ppmv", "1000", "0.7", "MPa", False, "air", "0.1"),
    ("ppmv of dry SF6 to its dew point", "20", "C", "ppmv-dry", "150", "0.5", "MPa", False, "sf6", "0.1"),
    ("ppmw in nitrogen", "25", "C", "ppmw", "20", "8", "bar", False, "nitrogen", ""),
    ("ppmw of dry hydrogen", "15", "C", "ppmw-dry", "500", "30", "bar", False, "hydrogen", "1"),
    ("mixing ratio in mmHg", "30", "C", "mixing-ratio", "7.3", "760", "mmHg", False, "air", ""),
    ("specific humidity in kgf/cm2, carbon dioxide", "40", "C", "specific-humidity", "5", "1.0332", "kgfcm2", False,
     "carbon-dioxide", ""),
    ("absolute humidity in mbar, argon", "22", "C", "absolute-humidity", "8.6", "1013.25", "mbar", False, "argon", ""),
    ("wet bulb at two atmospheres", "25", "C", "wet-bulb", "15", "1", "atm", True, "air", ""),
    ("enthalpy in kPa", "25", "C", "enthalpy", "50", "101.325", "kPa",
     False, "air", ""),
    ("methane: no enthalpy nor wet bulb, a warning", "10", "C", "dew-point", "-20", "", "Pa", False, "methane", ""),
    ("dry gas: nulls and a warning", "20", "C", "rh", "0", "", "Pa", False, "air", ""),
    ("supersaturated", "20", "C", "rh", "120", "", "Pa", False, "air", ""),
    ("vapour pressure above the total", "90", "C", "vapour-pressure", "50000", "40000", "Pa", False, "air", ""),
    ("beyond the formulas' temperatures, above 2 MPa", "150", "C", "rh", "10", "3", "MPa", False, "air", "0.2"),
    ("full-width digits", "２０", "C", "dew-point", "－５．５", "", "bar", False, "air", "１０"),
    ("gauge with no pressure typed is the standard atmosphere", "20", "C", "rh", "50", "", "bar", True, "air", ""),
    ("zero pressure: no state, nulls and a warning", "20", "C", "rh", "50", "0", "Pa", False, "air", ""),
]
# Inputs that give no state: the field the page marks and the command
# line's refusal (exit status 2).
STATE_ERRORS = [
    ("temperature that is no number", {"state-temperature": "20abc"}, "state-temperature", "not_a_number"),
    ("value with a comma", {"state-value": "1,5"}, "state-value", "not_a_number"),
    ("a full-width percent sign after the value", {"state-value": "５０％"}, "state-value", "not_a_number"),
    ("a character GBK does not hold", {"state-value": "5\ud55c"}, "state-value", "not_a_number"),
    ("to-pressure that is no number", {"state-to-pressure": "x"}, "state-to-pressure", "not_a_number"),
    ("wet bulb of another gas", {"measure": "wet-bulb", "gas": "nitrogen"}, "state-measure", "air_only"),
]
PAGE_ROWS = [("bar", "1"), ("MPa", "0.25"), ("kPa", "101.325"), ("atm", "1"), ("kgfcm2", "3.5"),
             ("mmHg", "760"), ("psi", "14.7")]


class Checker:
    def __init__(self, convert):
        self.convert = convert
        self.failures = []
        self.near = []

    def expect(self, what, got, wanted):
        if got != wanted:
            self.failures.append(f"{what}: page {got!r}, expected {wanted!r}")

    def cli_csv(self, *args):
        out = subprocess.run([self.convert, *args, "--format", "csv"], capture_output=True, text=True, check=True)
        header, values = list(csv.reader(io.StringIO(out.stdout)))[:2]
        return dict(zip(header, values))

    def cli_json(self, *args):
        """The command line's JSON with every number kept as the text it printed."""
        out = subprocess.run([self.convert, *args, "--format", "json"], capture_output=True, text=True, check=True)
        return json.loads(out.stdout, parse_float=str, parse_int=str)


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


def state_options(temperature, temperature_unit, measure, value, pressure, pressure_unit, gauge, gas, to_pressure):
    args = ["state", "--temperature", temperature, "--temperature-unit", temperature_unit, "--" + measure, value,
            "--pressure-unit", pressure_unit, "--gas", gas]
    if pressure:
        args += ["--pressure", pressure]
    if gauge:
        args.append("--gauge")
    if to_pressure:
        args += ["--to-pressure", to_pressure]
    return args


def set_state_inputs(driver, temperature, temperature_unit, measure, value, pressure, pressure_unit, gauge, gas,
                     to_pressure):
    type_into(driver, "state-temperature", temperature)
    Select(driver.find_element(By.ID, "state-temperature-unit")).select_by_value(temperature_unit)
    Select(driver.find_element(By.ID, "state-measure")).select_by_value(measure)
    type_into(driver, "state-value", value)
    type_into(driver, "state-pressure", pressure)
    Select(driver.find_element(By.ID, "state-pressure-unit")).select_by_value(pressure_unit)
    box = driver.find_element(By.ID, "state-gauge")
    if box.is_selected() != gauge:
        box.click()
    type_into(driver, "state-to-pressure", to_pressure)
    Select(driver.find_element(By.ID, "state-gas")).select_by_value(gas)


def state_shown(driver, prefix, keys):
    """The number texts, unit texts and warning codes the page shows for a
    state, in one script call."""
    return driver.execute_script("""
        const [prefix, keys] = arguments;
        const id = (key) => prefix === 'state-' && key === 'pressure' ? 'state-pressure-absolute' : prefix + key;
        const shown = {numbers: {}, units: {}};
        for (const key of keys) {
          const e = document.getElementById(id(key));
          shown.numbers[key] = e ? e.textContent : 'no element ' + id(key);
          shown.units[key] = e ? document.getElementById(id(key) + '-unit').textContent : '';
        }
        shown.warnings = [...document.querySelectorAll('#' + prefix + 'warnings li')].map((li) => li.dataset.code);
        shown.texts = [...document.querySelectorAll('#' + prefix + 'warnings li')].map((li) => li.textContent);
        return shown;""", prefix, keys)


def compare_state(checker, what, shown, wanted, prefix):
    """A state the page shows against the command line's JSON object (its
    numbers kept as the texts printed). A number may differ in its last
    bits only where the browser's mathematics library rounds otherwise than
    the C library's; such a pair is noted, and must agree to 1e-12."""
    keys = [k for k in wanted["units"] if not (prefix == "state-" and k == "temperature")]
    for key in keys:
        got, expected = shown["numbers"][key], wanted[key]
        expected = "" if expected is None else expected
        if got != expected:
            try:
                relative = abs(float(got) - float(expected)) / abs(float(expected))
            except (ValueError, ZeroDivisionError):
                relative = None
            if relative is not None and relative <= 1e-12:
                checker.near.append(f"{what}: {key} page {got} command line {expected} (relative {relative:.1e})")
            else:
                checker.expect(f"{what}: {key}", got, expected)
        checker.expect(f"{what}: unit of {key}", shown["units"][key], wanted["units"][key])
    checker.expect(f"{what}: warnings", shown["warnings"], [w["code"] for w in wanted["warnings"]])


def check_states(driver, checker, where):
    driver.get(driver.current_url.split("#")[0] + "#moist-air")
    web_browser.wait_ready(driver)
    for name, *inputs in STATES:
        set_state_inputs(driver, *inputs)
        driver.find_element(By.ID, "state-compute").click()
        wanted = checker.cli_json(*state_options(*inputs))
        what = f"{where}: state '{name}'"
        compare_state(checker, what, state_shown(driver, "state-", list(wanted["units"])), wanted, "state-")
        other = driver.find_element(By.ID, "state-at_pressure-title").is_displayed()
        checker.expect(f"{what}: the second pressure shown", other, "at_pressure" in wanted)
        if "at_pressure" in wanted:
            compare_state(checker, what + " at the second pressure",
                          state_shown(driver, "state-at_pressure-", list(wanted["units"])), wanted["at_pressure"],
                          "state-at_pressure-")
        checker.expect(f"{what}: no input error", driver.find_element(By.ID, "state-error").text, "")


def check_state_errors(driver, checker, where):
    base = STATES[0][1:]
    for name, changes, field, code in STATE_ERRORS:
        inputs = dict(zip(["temperature", "temperature_unit", "measure", "value", "pressure", "pressure_unit",
                           "gauge", "gas", "to_pressure"], base))
        for key, text in changes.items():
            inputs[key.removeprefix("state-").replace("-", "_")] = text
        set_state_inputs(driver, *inputs.values())
        driver.find_element(By.ID, "state-compute").click()
        what = f"{where}: state error '{name}'"
        refused = subprocess.run([checker.convert, *state_options(*inputs.values()), "--format", "json"],
                                 capture_output=True, text=True)
        checker.expect(f"{what}: command line exit status", refused.returncode, 2)
        error = driver.find_element(By.ID, "state-error")
        checker.expect(f"{what}: error shown", (error.get_attribute("data-field"), error.get_attribute("data-code"),
                                               error.is_displayed()), (field, code, True))
        checker.expect(f"{what}: field marked", driver.find_element(By.ID, field).get_attribute("aria-invalid"),
                       "true")
        checker.expect(f"{what}: no stale results", driver.find_element(By.ID, "state-dew_point").text, "")
    # The next good press clears the error.
    set_state_inputs(driver, *base)
    driver.find_element(By.ID, "state-compute").click()
    checker.expect(f"{where}: error cleared", driver.find_element(By.ID, "state-error").is_displayed(), False)


def check_state_copy(driver, checker, where):
    """The copy buttons of a moist-air result copy its text, and with its
    unit; the page says what it copied."""
    set_state_inputs(driver, *STATES[0][1:])
    driver.find_element(By.ID, "state-compute").click()
    number = driver.find_element(By.ID, "state-at_pressure-dew_point").text
    unit = driver.find_element(By.ID, "state-at_pressure-dew_point-unit").text
    copies = driver.find_elements(By.CSS_SELECTOR, "#state-at_pressure-dew_point-caption + .copies button")
    for button, wanted in zip(copies, [number, number + " " + unit]):
        button.click()
        WebDriverWait(driver, 5).until(lambda d: d.find_element(By.ID, "announce").get_attribute("textContent")
                                       .startswith("已复制："))
        checker.expect(f"{where}: copied", driver.find_element(By.ID, "announce").get_attribute("textContent"),
                       "已复制：" + wanted)
        driver.execute_script("document.getElementById('announce').textContent = ''")
    checker.expect(f"{where}: two copy buttons", len(copies), 2)


def check_state_english(driver, checker, base):
    """In English the warnings are the command line's own texts."""
    driver.get(base + "#moist-air")
    web_browser.wait_ready(driver)
    driver.find_element(By.ID, "language").click()
    inputs = next(s[1:] for s in STATES if s[0].startswith("methane"))
    set_state_inputs(driver, *inputs)
    driver.find_element(By.ID, "state-compute").click()
    wanted = checker.cli_json(*state_options(*inputs))
    shown = state_shown(driver, "state-", [])
    checker.expect("English warnings", shown["texts"], [w["text"] for w in wanted["warnings"]])
    checker.expect("English caption", driver.find_element(By.ID, "state-dew_point-caption").text, "Dew point")
    driver.find_element(By.ID, "language").click()
    checker.expect("Chinese caption after switching back", driver.find_element(By.ID, "state-dew_point-caption").text,
                   "露点")
    checker.expect("Chinese warnings after switching back", state_shown(driver, "state-", [])["texts"][0][:2], "增强")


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
    # A fresh document: Tab starts from the top, not after the last focus.
    driver.refresh()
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
    # The moist-air tab: every field in order, and Enter computes.
    driver.find_element(By.ID, "tab-state").send_keys(Keys.ENTER)
    checker.expect("Enter on the moist-air tab", driver.find_element(By.ID, "panel-state").is_displayed(), True)
    wanted_state = ["state-temperature", "state-temperature-unit", "state-measure", "state-value", "state-pressure",
                    "state-pressure-unit", "state-gauge", "state-to-pressure", "state-gas", "state-compute"]
    checker.expect("Tab order of the moist-air tab", focus_order(driver, "tab-state", len(wanted_state)), wanted_state)
    set_state_inputs(driver, *STATES[0][1:])
    driver.find_element(By.ID, "state-value").send_keys(Keys.ENTER)
    checker.expect("Enter in the moist-air value box", driver.find_element(By.ID, "state-dew_point").text,
                   checker.cli_json(*state_options(*STATES[0][1:]))["dew_point"])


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


def check_narrow(driver, checker, base):
    """At 360 CSS pixels, the narrowest phone the page is laid out for, no
    tab is wider than the screen, with its results written."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 360, "height": 800, "deviceScaleFactor": 1, "mobile": True})
    try:
        for fragment, button in [("humidity", "compute"), ("pressure-page", "convert-atm"),
                                 ("moist-air", "state-compute")]:
            driver.get(base + "#" + fragment)
            driver.refresh()
            web_browser.wait_ready(driver)
            if fragment == "moist-air":
                set_state_inputs(driver, *STATES[0][1:])
            driver.find_element(By.ID, button).click()
            width = driver.execute_script("return document.documentElement.scrollWidth")
            checker.expect(f"width of #{fragment} at 360 px", width <= 360, True)
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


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
        check_states(driver, checker, where)
        check_state_errors(driver, checker, where)
        check_state_copy(driver, checker, where)
        check_state_english(driver, checker, base)
        check_keyboard(driver, checker, base)
        check_language(driver, checker, base)
        check_narrow(driver, checker, base)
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
    for near in checker.near:
        print("last bits differ (within 1e-12):", near)
    for failure in checker.failures:
        print("FAIL", failure)
    print(f"web page: {'all checks passed' if not checker.failures else f'{len(checker.failures)} failures'}")
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
