#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A value for a text's braces: a whole number (which also picks the plural form when named "n")
/// or a string shown as it is. Texts fills them in; TextBindings keeps them with a widget.
struct TextArg {
  std::string name;
  std::variant<long long, std::string> value;
  TextArg(std::string n, long long v) : name(std::move(n)), value(v) {}
  TextArg(std::string n, int v) : name(std::move(n)), value(static_cast<long long>(v)) {}
  TextArg(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  TextArg(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};
/// The values of one text.
using TextArgs = std::vector<TextArg>;
