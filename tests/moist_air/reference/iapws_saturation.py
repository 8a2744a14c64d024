#!/usr/bin/env python3
"""Writes iapws_saturation.csv: saturation vapour pressures of pure water
substance from the IAPWS releases, an independent reference for the moist-air
tests (which never read these formulas from the program).

- over water at 0.01 °C and above: the IAPWS saturation equation (Wagner and
  Pruss 1993, J. Phys. Chem. Ref. Data 22, 783; IAPWS SR1-86 revised 1992);
- over ice: the IAPWS 2011 sublimation equation (Wagner, Riethmann, Feistel
  and Harvey 2011, J. Phys. Chem. Ref. Data 40, 043103; IAPWS R14-08(2011));
- over supercooled water below 0.01 °C, where no IAPWS release applies:
  Murphy and Koop (2005), Q. J. R. Meteorol. Soc. 131, 1539, equation 10.

Run: python3 iapws_saturation.py > iapws_saturation.csv
"""
import math

KELVIN = 273.15
TRIPLE_T = 273.16       # K
TRIPLE_P = 611.657      # Pa
CRITICAL_T = 647.096    # K
CRITICAL_P = 22.064e6   # Pa

WAGNER_PRUSS = ((-7.85951783, 1.0), (1.84408259, 1.5), (-11.7866497, 3.0),
                (22.6807411, 3.5), (-15.9618719, 4.0), (1.80122502, 7.5))
SUBLIMATION = ((-0.212144006e2, 0.333333333e-2), (0.273203819e2, 0.120666667e1),
               (-0.610598130e1, 0.170333333e1))


def water(T):
    tau = 1.0 - T / CRITICAL_T
    return CRITICAL_P * math.exp(CRITICAL_T / T * sum(a * tau ** n for a, n in WAGNER_PRUSS))


def ice(T):
    theta = T / TRIPLE_T
    return TRIPLE_P * math.exp(sum(a * theta ** b for a, b in SUBLIMATION) / theta)


def supercooled(T):
    return math.exp(54.842763 - 6763.22 / T - 4.210 * math.log(T) + 0.000367 * T
                    + math.tanh(0.0415 * (T - 218.8))
                    * (53.878 - 1331.22 / T - 9.44523 * math.log(T) + 0.014025 * T))


def main():
    temperatures = sorted({round(-100.0 + 0.5 * i, 2) for i in range(401)} | {0.01})
    print("t_celsius,water_pa,ice_pa")
    for t in temperatures:
        T = t + KELVIN
        over_water = water(T) if t >= 0.01 else supercooled(T)
        over_ice = ice(T) if t <= 0.01 else float("nan")
        cells = [repr(t), repr(over_water), "" if math.isnan(over_ice) else repr(over_ice)]
        print(",".join(cells))


if __name__ == "__main__":
    main()
