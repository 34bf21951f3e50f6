#include "tools/oskahost/JsonStream.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace oska::oskahost
