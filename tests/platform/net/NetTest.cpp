#include <gmock/gmock.h>

#include "platform/base/OrderedMap.h"
#include "platform/net/JsonMapping.h"
#include "platform/net/NetworkTransport.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

NAMED_ENUM(Shade, Dark = -1, Light = 4);

struct Sample {
    int count = 3;
    float ratio = 0.1F;
    std::optional<std::string> name;
    OrderedMap<Shade, std::vector<Vector2d>> places;

    void MapJson(JsonFields& field) {
        field("count", count);
        field("ratio", ratio);
        field("name", name);
        field("places", places);
    }
};

TEST(JsonMappingTest, WritesEveryMemberInOrderAndReadsItBack) {
    const Sample written{.places = {{Shade::Light, {{1, 2.5}}}, {Shade::Dark, {}}}};
    const std::string text =
        R"({"count":3,"ratio":0.1,"name":null,"places":{"Light":[{"x":1.0,"y":2.5}],"Dark":[]}})";
    EXPECT_EQ(ToJsonText(written), text);

    Sample read{.count = 0, .name = "old"};
    ASSERT_TRUE(FromJsonText(text, read));
    EXPECT_EQ(ToJsonText(read), text);
}

TEST(JsonMappingTest, ABadDocumentFailsWithThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"count":"3"})", "count: expected a whole number"},
        {R"({"count":4294967296})", "count: the number is out of range"},
        {R"({"places":{"Grey":[]}})", "places: Grey: not a valid key"},
        {R"({"places":{"4":[{"x":true}]}})", "places: 4: 0: x: expected a number"},
        {"[]", "expected an object"},
        {"{", "parse error"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        Sample sample;
        const auto read = FromJsonText(text, sample);
        ASSERT_FALSE(read) << reason;
        EXPECT_THAT(read.Error(), testing::HasSubstr(reason));
    }
}

TEST(HttpClientTest, ARequestIsAnsweredOnceAndOnlyToALivingOwner) {
    TestEngine engine;
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse& response) {
        answers.push_back(response.body + response.error);
    };
    engine.transport.Answer("/quick", "hello");
    engine.transport.Break("/slow", Fault::AnswerHeld);

    const Owner owner;
    auto& http = engine.Get<HttpClient>();
    http.Send(&owner, {.url = "http://host/quick"}, note);
    http.Send(&owner, {.url = "http://host/slow", .timeoutSeconds = 2}, note);
    http.Send(std::make_unique<Owner>().get(), {.url = "http://host/quick"}, note);
    EXPECT_TRUE(answers.empty());

    engine.Run(3);
    engine.transport.ReleaseHeld();
    engine.Step();
    EXPECT_THAT(answers, testing::ElementsAre("hello", "Request timeout"));
    EXPECT_EQ(http.RequestsInFlight(), 0);
}

TEST(NetworkTransportTest, ReadsNoLocalFiles) {
    HttpResponse answer{.status = 200};
    NetworkTransport("test").Send({.url = "file:///etc/hostname"},
                                  [&](HttpResponse response) { answer = response; });
    EXPECT_FALSE(answer.IsSuccess());
}

}  // namespace
}  // namespace vusk::test
