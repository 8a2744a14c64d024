# The "ok:"/"FAILED:" lines of the end-to-end scripts and their tally in
# $passed and $failed. Sourced, never run.
passed=0
failed=0

check() {  # name, condition result
  if [[ "$2" == 0 ]]; then
    echo "ok: $1"; passed=$((passed + 1))
  else
    echo "FAILED: $1"; failed=$((failed + 1))
  fi
}
