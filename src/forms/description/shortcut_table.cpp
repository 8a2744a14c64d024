/*
 * Builds, at compile time, a table of named keyboard shortcuts and looks them up by a 1-based
 * index. The table order is Ctrl+A to Ctrl+Z, then F1 to F12 with no modifier, then the same with
 * Ctrl, with Shift and with Ctrl+Shift, and finally Ins and Del. Names are kept in zero-filled
 * 16-byte arrays, so each one stays zero-terminated.
 */
#include "forms/description/shortcut_table.h"

#include <array>

namespace forms {
namespace {

struct Entry {
  char name[16];
  Shortcut shortcut;
};

constexpr void Copy(char* to, std::string_view from) {
  for (char c : from) *to++ = c;
}

// Builds "<prefix>F<n>" for n = 1..12.
constexpr Entry FunctionKey(std::string_view prefix, int n, bool ctrl, bool shift) {
  Entry e{};
  Copy(e.name, prefix);
  std::size_t at = prefix.size();
  e.name[at++] = 'F';
  if (n >= 10) e.name[at++] = '1';
  e.name[at++] = static_cast<char>('0' + n % 10);
  e.shortcut = {{}, static_cast<std::uint16_t>(vkey::kF1 + n - 1), ctrl, shift};
  return e;
}

constexpr std::array<Entry, kShortcutCount> BuildTable() {
  std::array<Entry, kShortcutCount> table{};
  std::size_t i = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    Entry e{};
    Copy(e.name, "Ctrl+");
    // The letter goes right after the five characters of "Ctrl+". The key code counts up from kA.
    e.name[5] = letter;
    e.shortcut = {{}, static_cast<std::uint16_t>(vkey::kA + (letter - 'A')), true, false};
    table[i++] = e;
  }
  for (int n = 1; n <= 12; ++n) table[i++] = FunctionKey("", n, false, false);
  for (int n = 1; n <= 12; ++n) table[i++] = FunctionKey("Ctrl+", n, true, false);
  for (int n = 1; n <= 12; ++n) table[i++] = FunctionKey("Shift+", n, false, true);
  for (int n = 1; n <= 12; ++n) table[i++] = FunctionKey("Ctrl+Shift+", n, true, true);
  Entry ins{};
  Copy(ins.name, "Ins");
  ins.shortcut = {{}, vkey::kInsert, false, false};
  table[i++] = ins;
  Entry del{};
  Copy(del.name, "Del");
  del.shortcut = {{}, vkey::kDelete, false, false};
  table[i++] = del;
  return table;
}

constexpr std::array<Entry, kShortcutCount> kTable = BuildTable();

}  // namespace

std::optional<Shortcut> FindShortcut(std::uint32_t index) {
  // Index 0 and anything past the table are rejected. Index 1 is Ctrl+A.
  if (index == 0 || index > kShortcutCount) return std::nullopt;
  const Entry& entry = kTable[index - 1];
  Shortcut shortcut = entry.shortcut;
  shortcut.name = entry.name;
  return shortcut;
}

}  // namespace forms
