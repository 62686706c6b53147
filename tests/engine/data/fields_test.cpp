/*
 * Checks how described fields are read from JSON and documented. Swatch lists its members in
 * Describe, and both the reader and the documentation work from that list. Its three fields cover
 * a fixed-size list, an enumeration with names and one without.
 */
#include "engine/data/fields.h"

#include "tests/support/world_test.h"

namespace {

using engine::DataError;
using engine::DataValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Shade : std::int32_t { Light, Dark };
// The unnamed parameter only selects the overload for the enumeration. A name's position is its
// value, so the list must keep the order of the enumerators: index 1 gives "Dark".
constexpr std::array<std::string_view, 2> EnumNames(Shade) {
  return {"Light", "Dark"};
}

// Has no EnumNames overload, so its values can be written only as numbers.
enum class Unnamed : std::int32_t { First, Second };

struct Swatch {
  static void Describe(engine::Fields<Swatch>& fields) {
    fields.Field("levels", &Swatch::levels);
    fields.Field("shade", &Swatch::shade);
    fields.Field("unnamed", &Swatch::unnamed);
  }
  // The three defaults differ so that a test can see which elements a short list left alone.
  std::array<float, 3> levels{1, 2, 3};
  Shade shade = Shade::Dark;
  Unnamed unnamed = Unnamed::First;
};

Swatch ReadSwatch(std::string_view text) {
  return engine::Read<Swatch>(DataValue::Parse(text, "swatch"));
}

TEST(Fields, EnumerationsTakeTheirNamesOrNumbers) {
  EXPECT_EQ(ReadSwatch(R"({"shade": "Light"})").shade, Shade::Light);
  EXPECT_EQ(ReadSwatch(R"({"shade": 1})").shade, Shade::Dark);
  // Numbers are not checked against the names: 7 is kept as it is, although only 0 and 1 have one.
  EXPECT_EQ(ReadSwatch(R"({"shade": 7})").shade, static_cast<Shade>(7));
  EXPECT_EQ(ReadSwatch(R"({"unnamed": 1})").unnamed, Unnamed::Second);
  EXPECT_THAT([] { (void)ReadSwatch(R"({"shade": "Pale"})"); },
              ThrowsMessage<DataError>(AllOf(HasSubstr("swatch, field \"shade\""), HasSubstr("Light"))));
  EXPECT_THAT([] { (void)ReadSwatch(R"({"unnamed": "First"})"); },
              ThrowsMessage<DataError>(HasSubstr("integer")));
}

TEST(Fields, AShortFixedListKeepsTheDefaultsOfTheRest) {
  EXPECT_THAT(ReadSwatch(R"({"levels": [7]})").levels, ElementsAre(7, 2, 3));
  EXPECT_THAT(ReadSwatch(R"({"levels": []})").levels, ElementsAre(1, 2, 3));
  EXPECT_THAT([] { (void)ReadSwatch(R"({"levels": [1, 2, 3, 4]})"); },
              ThrowsMessage<DataError>(HasSubstr("at most 3 elements")));
  // Vectors are lists only in form and stay exact.
  EXPECT_THAT([] { (void)engine::Read<engine::Vector3>(DataValue::Parse("[1, 2]", "v")); },
              ThrowsMessage<DataError>(HasSubstr("expected a list of 3")));
}

TEST(Fields, DocsGiveTypesDefaultsAndEnumerationNames) {
  engine::Fields<Swatch> fields;
  Swatch::Describe(fields);
  // The defaults are read from the object passed in, and the entries follow the order in Describe.
  // Named values appear as quoted JSON strings, others as numbers.
  const std::vector<engine::FieldDoc> docs = fields.Docs(Swatch());
  ASSERT_EQ(docs.size(), 3u);
  EXPECT_EQ(docs[0].type, "list of up to 3 float");
  EXPECT_EQ(docs[0].defaultValue, "[1, 2, 3]");
  EXPECT_EQ(docs[1].type, "enumeration: Light, Dark");
  EXPECT_EQ(docs[1].defaultValue, "\"Dark\"");
  EXPECT_EQ(docs[2].defaultValue, "0");
}

}  // namespace
