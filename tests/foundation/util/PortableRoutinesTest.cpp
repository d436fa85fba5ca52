/*
 * Compares the portable random generator, the UUID generator and gzip decompression with literal
 * results, so that any change to their output is noticed.
 */
#include <gmock/gmock.h>

#include "foundation/util/GZipTools.h"
#include "foundation/util/PortableRandom.h"
#include "foundation/util/UUIDGenerator.h"
#include "platform/base/Digest.h"

namespace vusk::test {
namespace {

TEST(PortableRandomTest, ASeedGivesItsKnownDraws) {
    PortableRandom random(123);
    for (const int draw : {273250311, 512656510, 935545975, 1925305579, 689112052})
        EXPECT_EQ(random.Next(), draw);
    // Starts over from the new seed; the five draws before leave no trace in the sequence.
    random.Reinitialise(912);
    for (const int draw : {274087095, 512868557, 937167047, 1927188568, 1405925680})
        EXPECT_EQ(random.Next(), draw);
}

TEST(UUIDGeneratorTest, TheFirstThreeGroupsAreLittleEndian) {
    // The first group 98500190 is the bytes 90 01 50 98 reversed.
    EXPECT_EQ(UUIDGenerator::Generate("abc"), "98500190-d23c-b04f-d696-3f7d28e17f72");
}

TEST(GZipToolsTest, InflatesWholeStreamsOnly) {
    const std::string packed =
        *Digest::FromBase64("H4sIAAAAAAAAA+3BAQ0AAADCoKzvX8IcbkABAAAAAAAAAADAvwGX1H5GECcAAA==");
    EXPECT_EQ(*GZipTools::Decompress(packed), std::string(10'000, 'a'));
    // A valid stream with empty content succeeds, unlike the empty input below, which is no stream
    // at all.
    EXPECT_EQ(*GZipTools::Decompress(*Digest::FromBase64("H4sIAAAAAAAAAwMAAAAAAAAAAAA=")), "");

    // A gzip stream ends with a checksum and a length, so even one missing byte makes it
    // incomplete.
    EXPECT_FALSE(GZipTools::Decompress(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(GZipTools::Decompress("plain text"));
    EXPECT_FALSE(GZipTools::Decompress(""));
}

}  // namespace
}  // namespace vusk::test
