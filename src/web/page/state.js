// The moist-air calculator: a state from a temperature and one measure at a
// pressure, every quantity with its unit, the warnings in words, and the same
// gas at another pressure.
"use strict";
