/*
 * Checks the reader and writer of a binary record format against byte streams composed by hand.
 * Two fixed schemas describe a class with a nested class, and a small builder lays out the records
 * field by field. One complete stream is the common sample: it is read, compared with the writer's
 * output, damaged in single places and measured against the limits. A bad stream or value has to
 * end in BinaryFormatError.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/base/BinaryRecords.h"
#include "core/base/OnlineUtils.h"

namespace {

using namespace DuduverudIzeriv::Network;
using Bytes = std::vector<std::uint8_t>;
using K = BinaryMemberKind;

constexpr BinaryMemberSchema kPointMembers[] = {{"x", K::Single}, {"y", K::Single}, {"z", K::Single}};
constexpr BinaryClassSchema kPoint{"Test.Point", kPointMembers};
// The 8 bounds a string's length: the nine characters of `123456789` are refused further down,
// while `cam` and `hi` fit. The order counts too, as the tests fetch values by index.
constexpr BinaryMemberSchema kShotMembers[] = {
    {"name", K::String, 8}, {"count", K::Int32}, {"at", K::Class, 0, &kPoint}, {"note", K::String, 8}};
constexpr BinaryClassSchema kShot{"Test.Shot", kShotMembers};

// Builds streams byte by byte, the way another writer of the format lays them out.
struct Stream {
  Bytes b;
  Stream& U8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Stream& I32(std::int32_t v) {
    // Lowest byte first whatever the host's order: 7 becomes 07 00 00 00 and -1 becomes FF FF FF
    // FF.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // Sends the bit pattern through I32; a plain conversion would turn 1.5 into the integer 1.
  Stream& F32(float f) { return I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(f))); }
  // Good up to 127 bytes; from 128 on the top bit would announce a further length byte.
  Stream& Str(const std::string& s) {
    U8(static_cast<std::uint8_t>(s.size()));  // short strings: one length byte
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Stream& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Stream& Library(std::int32_t id = 2, const std::string& name = std::string(BinaryRecords::kLibraryName)) {
    return U8(12).I32(id).Str(name);
  }
  Stream& PointClass(std::int32_t id) {
    return U8(5).I32(id).Str("Test.Point").I32(3).Str("x").Str("y").Str("z").U8(0).U8(0).U8(0).U8(11).U8(11).U8(11).I32(2);
  }
  // Kind bytes stand in member order: 1 for the two strings, 0 for `count`, 4 for `at`. Details
  // follow just for those that need them: 8 for `count`, the class name with its library id for
  // `at`.
  Stream& ShotClass(std::int32_t id = 1) {
    return U8(5).I32(id).Str("Test.Shot").I32(4).Str("name").Str("count").Str("at").Str("note")
        .U8(1).U8(0).U8(4).U8(1)
        .U8(8).Str("Test.Point").I32(2)
        .I32(2);
  }
  Stream& String(std::int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
};

// A stream as the format's usual writer lays it out: the point by reference, after the root.
Stream ReferenceForm() {
  // Ids run 1 root, 2 library, 3 `cam`, 4 point, 5 `hi`. Tag 9 names id 4 before that object has
  // appeared, so a reader has to keep the reference open until the point record arrives after the
  // root's last member.
  Stream s;
  s.Header().Library().ShotClass().String(3, "cam").I32(7).U8(9).I32(4).String(5, "hi");
  s.PointClass(4).F32(1.5f).F32(-2).F32(0.25f).U8(11);
  return s;
}

TEST(BinaryRecordsTest, ReadsTheReferenceAndTheInPlaceFormOfANestedClass) {
  const BinaryObject byRef = BinaryRecords::Read(ReferenceForm().b, kShot);
  Stream inPlace;
  // The point's class record stands in the place of `at` itself, with no tag 9 before it, and `hi`
  // follows its floats.
  inPlace.Header().Library().ShotClass().String(3, "cam").I32(7).PointClass(4).F32(1.5f).F32(-2).F32(0.25f)
      .String(5, "hi").U8(11);
  const BinaryObject direct = BinaryRecords::Read(inPlace.b, kShot);
  for (const BinaryObject* o : {&byRef, &direct}) {
    EXPECT_EQ(o->String(0), "cam");
    EXPECT_EQ(o->Int32(1), 7);
    EXPECT_EQ(o->Object(2).Single(0), 1.5f);
    EXPECT_EQ(o->Object(2).Single(1), -2.0f);
    EXPECT_EQ(o->Object(2).Single(2), 0.25f);
    EXPECT_EQ(o->String(3), "hi");
  }
}

TEST(BinaryRecordsTest, WritesTheLayoutOfTheFormatsUsualWriter) {
  BinaryObject shot;
  shot.schema = &kShot;
  auto point = std::make_unique<BinaryObject>();
  point->schema = &kPoint;
  point->values.emplace_back(1.5f);
  point->values.emplace_back(-2.0f);
  point->values.emplace_back(0.25f);
  // Values go in by schema position and with the member's own type; the point is moved because its
  // unique_ptr has one owner.
  shot.values.emplace_back(std::string("cam"));
  shot.values.emplace_back(std::int32_t{7});
  shot.values.emplace_back(std::move(point));
  shot.values.emplace_back(std::string("hi"));
  // Ids: root 1, library 2, then one per value record in writing order.
  Stream expected;
  // The point takes id 4 when its reference is written, so `hi` gets 5 although the point's record
  // comes out after it.
  expected.Header().Library().ShotClass().String(3, "cam").I32(7).U8(9).I32(4).String(5, "hi");
  expected.PointClass(4).F32(1.5f).F32(-2).F32(0.25f).U8(11);
  EXPECT_EQ(OnlineUtils::Serialize(shot), expected.b);
}

TEST(BinaryRecordsTest, NullAndRepeatedStringsRead) {
  Stream s;
  s.Header().Library().ShotClass().U8(10).I32(7).U8(9).I32(4).U8(10);  // both strings null
  s.PointClass(4).F32(0).F32(0).F32(0).U8(11);
  const BinaryObject o = OnlineUtils::Deserialize(s.b, kShot);
  EXPECT_EQ(o.String(0), "");
  EXPECT_EQ(o.String(3), "");

  Stream r;  // the second string refers to the first
  r.Header().Library().ShotClass().String(3, "same").I32(1).U8(9).I32(4).U8(9).I32(3);
  r.PointClass(4).F32(0).F32(0).F32(0).U8(11);
  EXPECT_EQ(BinaryRecords::Read(r.b, kShot).String(3), "same");
}

struct Refusal {
  const char* what;
  std::function<Bytes()> bytes;
};

// Works on its own copy, so `good` stays whole for the next case; `at` throws on an offset outside
// the stream instead of writing there.
Bytes WithByte(Bytes b, std::size_t at, std::uint8_t v) {
  b.at(at) = v;
  return b;
}

TEST(BinaryRecordsTest, RefusesEverythingButTheNamedClass) {
  const Bytes good = ReferenceForm().b;
  const std::size_t classAt = Stream().Header().Library().b.size();
  // The sum in the integer case walks from the class tag to the first kind byte: tag 1, id 4, name
  // 10 with its length byte, count 4, member names 5, 6, 3 and 5, together 38. Writing 0 there
  // gives `name` the kind of `count`.
  const Refusal cases[] = {
      {"empty", [] { return Bytes{}; }},
      {"cut short", [&] { return Bytes(good.begin(), good.end() - 1); }},
      {"bytes after the end", [&] { Bytes b = good; b.push_back(0); return b; }},
      {"header id not -1", [&] { return WithByte(good, 5, 0); }},
      {"another library", [] { Stream s; s.Header().Library(2, "Evil, Version=1.0.0.0").ShotClass(); return s.b; }},
      {"no library", [] { Stream s; s.Header().ShotClass(); return s.b; }},
      {"system class record", [&] { return WithByte(good, classAt, 4); }},
      {"another class name", [] {
         Stream s;
         s.Header().Library().U8(5).I32(1).Str("Test.Shoot");
         return s.b;
       }},
      {"a member renamed", [] {
         Stream s;
         s.Header().Library().U8(5).I32(1).Str("Test.Shot").I32(4).Str("name").Str("cnt").Str("at").Str("note");
         return s.b;
       }},
      {"a member more", [] {
         Stream s;
         s.Header().Library().U8(5).I32(1).Str("Test.Shot").I32(5);
         return s.b;
       }},
      {"an integer where a string is", [&] { return WithByte(good, classAt + 1 + 4 + 10 + 4 + 5 + 6 + 3 + 5, 0); }},
      {"a string over its bound", [] {
         Stream s;
         s.Header().Library().ShotClass().String(3, "123456789");
         return s.b;
       }},
      {"not UTF-8", [] {
         Stream s;
         s.Header().Library().ShotClass().String(3, std::string("\xC3\x28", 2));
         return s.b;
       }},
      {"an overlong UTF-8 form", [] {
         Stream s;
         // C0 AF spells `/` (2F) in two bytes where one is enough; merely merging the bits would
         // accept it.
         s.Header().Library().ShotClass().String(3, std::string("\xC0\xAF", 2));
         return s.b;
       }},
      {"a float that is not finite", [] {
         Stream s;
         s.Header().Library().ShotClass().String(3, "a").I32(1).U8(9).I32(4).String(5, "b");
         s.PointClass(4).F32(std::numeric_limits<float>::quiet_NaN()).F32(0).F32(0).U8(11);
         return s.b;
       }},
      {"an id used twice", [] {
         Stream s;
         s.Header().Library().ShotClass().String(2, "a");
         return s.b;
       }},
      {"a reference to no string", [] {
         Stream s;
         s.Header().Library().ShotClass().U8(9).I32(40);
         return s.b;
       }},
      {"a referred object missing", [] {
         Stream s;
         s.Header().Library().ShotClass().String(3, "a").I32(1).U8(9).I32(4).String(5, "b").U8(11);
         return s.b;
       }},
      {"an object nothing refers to", [] {
         Stream s;
         s.Header().Library().ShotClass().String(3, "a").I32(1).U8(9).I32(4).String(5, "b");
         s.PointClass(9).F32(0).F32(0).F32(0).U8(11);
         return s.b;
       }},
      {"a null nested object", [] {
         Stream s;
         s.Header().Library().ShotClass().String(3, "a").I32(1).U8(10).String(5, "b").U8(11);
         return s.b;
       }},
      {"a damaged length", [] {
         Stream s;
         // Five length bytes with all seven bits set give 2^35 - 1, far beyond the data.
         s.Header().Library().ShotClass().U8(6).I32(3).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
         return s.b;
       }},
  };
  for (const Refusal& c : cases) EXPECT_THROW(BinaryRecords::Read(c.bytes(), kShot), BinaryFormatError) << c.what;
}

TEST(BinaryRecordsTest, RefusesContentOverItsSizeOrRecordCount) {
  const Bytes good = ReferenceForm().b;
  // The limits are a byte count and a record count, both inclusive: one less than the stream has
  // is refused, the exact figures pass. The eight records are header, library, root, `cam`,
  // reference, `hi`, point and end.
  EXPECT_THROW(BinaryRecords::Read(good, kShot, {good.size() - 1, 32}), BinaryFormatError);
  EXPECT_THROW(BinaryRecords::Read(good, kShot, {1024, 7}), BinaryFormatError);
  EXPECT_NO_THROW(BinaryRecords::Read(good, kShot, {good.size(), 8}));  // eight records with the end
}

TEST(BinaryRecordsTest, WritingRefusesValuesThatDoNotFitTheirMembers) {
  BinaryObject shot;
  shot.schema = &kShot;
  shot.values.emplace_back(std::string("too long a name"));
  shot.values.emplace_back(std::int32_t{1});
  shot.values.emplace_back(std::unique_ptr<BinaryObject>());
  shot.values.emplace_back(std::string());
  EXPECT_THROW(BinaryRecords::Write(shot), BinaryFormatError);
  // The name, 15 characters against 8, is reason enough for the first throw. With it replaced, the
  // second has to come from the null point.
  shot.values[0] = std::string("ok");
  EXPECT_THROW(BinaryRecords::Write(shot), BinaryFormatError);  // no point
}

}  // namespace
