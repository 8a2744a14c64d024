#pragma once
// Owner of a text block returned by a command or a property read: releases it
// with FreeBlock exactly once.

#include <string_view>
#include <utility>

#include "values/memory.h"

namespace values {

class OwnedText {
 public:
  OwnedText() = default;
  explicit OwnedText(char* text) : text_(text) {}
  OwnedText(const OwnedText&) = delete;
  OwnedText& operator=(const OwnedText&) = delete;
  OwnedText(OwnedText&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
  OwnedText& operator=(OwnedText&& other) noexcept {
    if (this != &other) {
      FreeBlock(text_);
      text_ = std::exchange(other.text_, nullptr);
    }
    return *this;
  }
  ~OwnedText() { FreeBlock(text_); }

  /// The text, "" for a null block.
  const char* c_str() const { return text_ ? text_ : ""; }
  std::string_view view() const { return c_str(); }
  char* get() const { return text_; }
  char* release() { return std::exchange(text_, nullptr); }

 private:
  char* text_ = nullptr;
};

}  // namespace values
