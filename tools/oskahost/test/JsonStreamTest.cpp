#include "tools/oskahost/JsonStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace oska::oskahost {
namespace {

using Json = nlohmann::ordered_json;

std::string streamed(const Json& document, int indent)
{
    std::ostringstream out;
    JsonStream(out, indent).tree(document);
    return out.str();
}

// Written piece by piece, a document reads exactly as its dump.
TEST(JsonStream, TreeIsWrittenAsItsDump)
{
    const Json documents[] = {
        Json::parse(R"({"a": 1, "b": [], "c": {}, "d": [[], {}, [1, [2, {"x": null}]]], "e": {"f": {"g": "h"}}})"),
        Json::parse(R"([{"k": [true, false]}, 2.5, "t", [], [{}]])"),
        Json::parse(R"({"empty": {"inner": {}}, "list": [[["deep"]]]})"),
        Json(42),
        Json::array(),
        Json::object(),
        Json{{"text", "T\xDC" "1"}, {"list", Json::array({"\xFF", Json::object({{"n", "a\nb"}})})}},
    };
    for (const Json& d : documents)
        for (int indent : {-1, 0, 2, 4})
            EXPECT_EQ(streamed(d, indent), d.dump(indent, ' ', false, Json::error_handler_t::replace))
                << "indent " << indent << ": " << d.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(JsonStream, StructureByHandAndValuesInBetween)
{
    std::ostringstream out;
    JsonStream json(out, 2);
    json.beginObject();
    json.key("status");
    json.value(Json(0));
    json.key("findings");
    json.beginArray();
    json.value(Json{{"kind", "Fehler"}, {"indexFelder", Json::array({Json::array({"Beteiligter", "2"})})}});
    json.value(Json{{"kind", "Hinweis"}});
    json.endArray();
    json.key("none");
    json.beginArray();
    json.endArray();
    json.endObject();
    const Json whole{{"status", 0},
                     {"findings", Json::array({Json{{"kind", "Fehler"},
                                                    {"indexFelder", Json::array({Json::array({"Beteiligter", "2"})})}},
                                               Json{{"kind", "Hinweis"}}})},
                     {"none", Json::array()}};
    EXPECT_EQ(out.str(), whole.dump(2));
}

// The test binary keeps assert() (see tools/CMakeLists.txt): a call out of nesting stops there.
TEST(JsonStreamDeathTest, CallsOutOfNestingAreCaught)
{
    struct Case {
        const char* what;
        const char* assertion;
        std::function<void(JsonStream&)> calls;
    };
    const Case cases[] = {
        {"a close with nothing open", "nothing open",
         [](JsonStream& j) { j.endObject(); }},
        {"an array closed as an object", "closes as an object",
         [](JsonStream& j) { j.beginArray(); j.endObject(); }},
        {"an object closed as an array", "closes as an object",
         [](JsonStream& j) { j.beginObject(); j.endArray(); }},
        {"a key at the top", "a key goes into an object",
         [](JsonStream& j) { j.key("k"); }},
        {"a key in an array", "a key goes into an object",
         [](JsonStream& j) { j.beginArray(); j.key("k"); }},
        {"two keys in a row", "before its value",
         [](JsonStream& j) { j.beginObject(); j.key("a"); j.key("b"); }},
        {"a value without its key", "a value goes after a key",
         [](JsonStream& j) { j.beginObject(); j.value(Json(1)); }},
        {"an array without its key", "an object or array goes after a key",
         [](JsonStream& j) { j.beginObject(); j.beginArray(); }},
        {"a key without its value", "a key without its value",
         [](JsonStream& j) { j.beginObject(); j.key("k"); j.endObject(); }},
        {"a second top-level value", "the only top-level one",
         [](JsonStream& j) { j.value(Json(1)); j.value(Json(2)); }},
        {"a second top-level object", "the only top-level one",
         [](JsonStream& j) { j.beginObject(); j.endObject(); j.beginObject(); }},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_DEATH(
            {
                JsonStream json(out, 2);
                c.calls(json);
            },
            c.assertion)
            << c.what;
    }
}

} // namespace
} // namespace oska::oskahost
