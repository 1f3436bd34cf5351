#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace darvelo {

// A failure at an I/O boundary: which file, which line (counted from 1; 0
// when the failure concerns the whole file) and what went wrong.
struct LoadError {
  std::string file;
  int line = 0;
  std::string message;

  // "file:line: message", or "file: message" when line is 0.
  std::string Text() const {
    if (line > 0) {
      return file + ":" + std::to_string(line) + ": " + message;
    }
    return file + ": " + message;
  }
};

// Either a value or the LoadError that prevented it.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}          // NOLINT: implicit on purpose
  Result(LoadError error) : state_(std::move(error)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }
  const LoadError& error() const {
    assert(!ok());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, LoadError> state_;
};

// For operations that produce nothing but may fail.
struct Done {};

}  // namespace darvelo
