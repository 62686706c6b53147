/*
 * Reads JSON through views that know their place in the document, so that each error can say where
 * it arose. `Parse` builds the document once; `Child` makes the further views, which share its
 * ownership and hand on the place and the resolver. The `As...` methods check the type with
 * `Expect` before converting, and problems end in `Fail`, which throws. Code after a failed check
 * relies on that throw.
 */
#include "engine/data/data_value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/config.h"
#include "engine/serialisation/bytes.h"

namespace engine {
namespace {

/// Builds the document as the library's own parser does, and keeps where a fault stopped it.
class PlacedParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  using json_sax_dom_parser::json_sax_dom_parser;

  // Hides the base's method of the same name rather than overriding it; the library calls it
  // because `sax_parse` is a template on the parser's type.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    // At the start of the token, which the position has passed.
    faultAt = position - std::min(position, token.size());
    // Throws, so the position has to be stored before this call.
    return json_sax_dom_parser::parse_error(position, token, error);
  }

  std::size_t faultAt = 0;
};

/// Counted from 1, as editors count.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t lineStart = before.rfind('\n') + 1;  // 0 when there is none
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1,
                     before.size() - lineStart + 1);
}

/// The library's words without its label and its own position.
std::string_view Problem(const nlohmann::json::exception& error) {
  // The result points into the exception's own text and is valid only while the exception lives.
  std::string_view problem = error.what();
  if (const std::size_t label = problem.find("] "); label != std::string_view::npos)
    problem.remove_prefix(label + 2);
  if (problem.starts_with("parse error")) problem.remove_prefix(problem.find(": ") + 2);
  return problem;
}

}  // namespace

std::string Quoted(std::string_view text) {
  // The escaped form in its quotes, as `EscapedText` gives it without them.
  if (text.size() <= config::kLongestQuotedText) return fmt::format("{:?}", text);
  std::size_t cut = config::kLongestQuotedText;
  // Not inside a character of several bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("\"{}...\" ({} bytes)", EscapedText(text.substr(0, cut)), text.size());
}

DataValue DataValue::Parse(std::string_view text, std::string where) {
  DataValue value;
  value.where_ = std::move(where);
  nlohmann::json document;
  PlacedParser parser(document);
  try {
    nlohmann::json::sax_parse(text, &parser);
  } catch (const nlohmann::json::exception& error) {
    value.where_ += ", " + LineAndColumn(text, parser.faultAt);
    value.Fail(fmt::format("not valid JSON: {}", Problem(error)));
  }
  // Moved only now, since the parser writes into `document` by reference.
  value.json_ = std::make_shared<const nlohmann::json>(std::move(document));
  return value;
}

bool DataValue::IsNull() const {
  return json_->is_null();
}

bool DataValue::IsString() const {
  return json_->is_string();
}

DataValue::Kind DataValue::kind() const {
  if (json_->is_boolean()) return Kind::Flag;
  // Must come before the general number test, which integers pass as well. 1.0 is a `Number`, not
  // an `Integer`.
  if (json_->is_number_integer()) return Kind::Integer;
  if (json_->is_number()) return Kind::Number;
  if (json_->is_string()) return Kind::String;
  if (json_->is_array()) return Kind::List;
  if (json_->is_object()) return Kind::Object;
  return Kind::Null;
}

std::int64_t DataValue::AsLong() const {
  Expect(json_->is_number_integer(), "an integer");
  // Non-negative integers are parsed as unsigned, so 9223372036854775808 is an integer to the
  // library but would turn negative in the conversion below.
  if (json_->is_number_unsigned() && json_->get<std::uint64_t>() > std::uint64_t{INT64_MAX}) {
    Fail("the integer does not fit 64 bits");
  }
  return json_->get<std::int64_t>();
}

bool DataValue::AsBool() const {
  Expect(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

std::int32_t DataValue::AsInt() const {
  using Limits = std::numeric_limits<std::int32_t>;
  Expect(json_->is_number_integer(), "an integer");
  // A double holds every 32-bit integer exactly, and rounding larger ones cannot bring them back
  // into range: 2147483648 fails and 2147483647 passes.
  const auto value = json_->get<double>();
  if (value < Limits::min() || value > Limits::max()) Fail("the integer does not fit 32 bits");
  return static_cast<std::int32_t>(value);
}

float DataValue::AsFloat() const {
  Expect(json_->is_number(), "a number");
  const auto value = json_->get<double>();
  // Integers are accepted too. 1e39 fails here instead of overflowing the conversion; a loss of
  // precision is accepted silently.
  if (std::abs(value) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(value);
}

const std::string& DataValue::AsString() const {
  Expect(json_->is_string(), "a string");
  // Refers into the document, so it is valid only while some view of that document exists.
  return json_->get_ref<const std::string&>();
}

std::string DataValue::AsId() const {
  // 7 and "7" give the same id; anything else fails as not being a string.
  return json_->is_number_integer() ? json_->dump() : AsString();
}

std::size_t DataValue::AsOneOf(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, AsString());
  if (found == names.end())
    Fail(fmt::format("{} is not one of {}", Quoted(AsString()), fmt::join(names, ", ")));
  // The index into `names`, so the order of the caller's list carries the meaning. The match is
  // exact, including case.
  return static_cast<std::size_t>(found - names.begin());
}

Object* DataValue::AsObject() const {
  if (IsNull()) return nullptr;
  // A reference has a single member, the kind as its name and the id as its value: {"door": 7}
  // asks the resolver for kind "door" and key "7".
  Expect(json_->is_object() && json_->size() == 1, "a reference or null");
  const std::string& kind = json_->begin().key();
  const std::string key = Child(json_->front(), where_).AsId();
  // Without a resolver, each reference other than null fails as naming no object.
  Object* object = resolver_ ? (*resolver_)(kind, key) : nullptr;
  if (!object) Fail(fmt::format("the reference {{{}: {}}} names no object", Quoted(kind), Quoted(key)));
  return object;
}

std::vector<DataValue> DataValue::Elements() const {
  Expect(json_->is_array(), "a list");
  std::vector<DataValue> elements;
  elements.reserve(json_->size());
  for (const auto& element : *json_) {
    // The size before the push is the element's index, so the first place ends in "[0]".
    elements.push_back(Child(element, fmt::format("{}[{}]", where_, elements.size())));
  }
  return elements;
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
  Expect(json_->is_object(), "an object");
  std::vector<std::pair<std::string, DataValue>> members;
  // The library keeps members sorted by name, so this is not the order of the text.
  for (const auto& [name, value] : json_->items()) members.emplace_back(name, Member(value, name));
  return members;
}

std::optional<DataValue> DataValue::Find(std::string_view member) const {
  Expect(json_->is_object(), "an object");
  const auto found = json_->find(member);
  // Absence differs from an explicit null, which comes back as a value for which `IsNull` holds.
  if (found == json_->end()) return std::nullopt;
  return Member(*found, member);
}

DataValue DataValue::Get(std::string_view member) const {
  std::optional<DataValue> value = Find(member);
  if (!value) Fail(fmt::format("the field \"{}\" is missing", member));
  return *std::move(value);
}

std::vector<DataValue> DataValue::ElementsOf(std::string_view member) const {
  const std::optional<DataValue> list = Find(member);
  // A missing list counts as empty, but a member that is present and null fails as not being a
  // list.
  return list ? list->Elements() : std::vector<DataValue>();
}

void DataValue::AllowOnly(std::initializer_list<std::string_view> members) const {
  Expect(json_->is_object(), "an object");
  for (const auto& [name, value] : json_->items()) {
    // Fails at the unknown field's own place. Allowed members that are absent are not reported.
    if (std::ranges::find(members, name) == members.end()) Member(value, name).Fail("there is no such field");
  }
}

void DataValue::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}", where_, problem));
}

DataValue DataValue::At(std::string where) const {
  // The same value under another name for errors; views taken from it build on the new place.
  return Child(*json_, std::move(where));
}

DataValue DataValue::ResolvedBy(const Resolver& resolver) const {
  DataValue value = *this;
  // Only the address is kept, so the resolver must outlive this view and all those derived from
  // it.
  value.resolver_ = &resolver;
  return value;
}

DataValue DataValue::Child(const nlohmann::json& value, std::string where) const {
  DataValue child;
  // Points at the inner value but shares ownership of the whole document, so a child stays valid
  // after its parent is gone. `value` must lie inside that document.
  child.json_ = {json_, &value};
  child.where_ = std::move(where);
  child.resolver_ = resolver_;
  return child;
}

DataValue DataValue::Member(const nlohmann::json& value, std::string_view name) const {
  return Child(value, fmt::format("{}, field {}", where_, Quoted(name)));
}

void DataValue::Expect(bool satisfied, std::string_view kind) const {
  // The library calls integers and fractions alike "number", so 1.5 read as an integer gives
  // "expected an integer, found a value of type number".
  if (!satisfied) Fail(fmt::format("expected {}, found a value of type {}", kind, json_->type_name()));
}

}  // namespace engine
