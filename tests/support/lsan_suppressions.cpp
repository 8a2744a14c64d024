// Leak reports from system libraries that keep their caches for the life of
// the process (fontconfig, under the toolkit); our own code gets none. Read
// by LeakSanitizer in sanitizer builds, unused otherwise.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
