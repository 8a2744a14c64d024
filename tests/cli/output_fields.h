#pragma once
// Reads back what rorimet-convert prints, for comparing with the window:
// the fields of a CSV line whose texts hold no quotes or commas, and the
// "text" members of JSON output in order.

#include <string>
#include <vector>

namespace clitest {

/// Line `index` (0 = header) of `csv`, split at commas.
inline std::vector<std::string> CsvLineFields(const std::string& csv, std::size_t index) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < index && begin != std::string::npos; ++i) {
    begin = csv.find('\n', begin);
    if (begin != std::string::npos) ++begin;
  }
  std::vector<std::string> fields;
  if (begin == std::string::npos || begin >= csv.size()) return fields;
  const std::string line = csv.substr(begin, csv.find('\n', begin) - begin);
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(line.substr(start, comma - start));
  fields.push_back(line.substr(start));
  return fields;
}

/// Every value of a "text" member, in the order printed.
inline std::vector<std::string> JsonTexts(const std::string& json) {
  static const std::string kKey = "\"text\": \"";
  std::vector<std::string> texts;
  for (std::size_t at = 0; (at = json.find(kKey, at)) != std::string::npos;) {
    at += kKey.size();
    const std::size_t end = json.find('"', at);
    texts.push_back(json.substr(at, end - at));
    at = end;
  }
  return texts;
}

}  // namespace clitest
