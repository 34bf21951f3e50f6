/*
 * Checks JsonStream against the library's own dump: a document is written as a whole tree, by
 * single calls, or with one member prepared in a separate stream, and the text must match byte for
 * byte. A table of wrong call orders then shows that each one ends the process with the expected
 * assertion.
 */
#include "tools/oskahost/JsonStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace oska::oskahost {
namespace {

using Json = nlohmann::ordered_json;

// The stream object is a temporary that is gone before the text is read, so whatever it writes
// until its end is part of the result.
std::string streamed(const Json& document, int indent)
{
    std::ostringstream out;
    JsonStream(out, indent).tree(document);
    return out.str();
}

// Written piece by piece, a document reads exactly as its dump.
TEST(JsonStream, TreeIsWrittenAsItsDump)
{
    // The cases mix empty and filled containers at several depths, since an empty one stays on one
    // line while a filled one is broken up. The last holds bytes that are not valid UTF-8; its
    // literal is split after \xDC because the following 1 would otherwise be read as part of the
    // hex escape.
    const Json documents[] = {
        Json::parse(R"({"a": 1, "b": [], "c": {}, "d": [[], {}, [1, [2, {"x": null}]]], "e": {"f": {"g": "h"}}})"),
        Json::parse(R"([{"k": [true, false]}, 2.5, "t", [], [{}]])"),
        Json::parse(R"({"empty": {"inner": {}}, "list": [[["deep"]]]})"),
        Json(42),
        Json::array(),
        Json::object(),
        Json{{"text", "T\xDC" "1"}, {"list", Json::array({"\xFF", Json::object({{"n", "a\nb"}})})}},
    };
    // Indent -1 gives a single line, 0 gives line breaks without leading spaces. The replace
    // handler is needed on the expected side, and in the failure message too, as dump throws on
    // invalid UTF-8 by default.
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
    // The inner lists are spelled with Json::array because a braced list of pairs that each begin
    // with a string would become an object.
    json.value(Json{{"kind", "Fehler"}, {"indexFelder", Json::array({Json::array({"Beteiligter", "2"})})}});
    json.value(Json{{"kind", "Hinweis"}});
    json.endArray();
    json.key("none");
    // Closing an array right after opening it must give [] without a line break, as dump does.
    json.beginArray();
    json.endArray();
    json.endObject();
    // ordered_json keeps the keys in insertion order, so status stays ahead of findings as in the
    // calls above; a sorted object would put findings first and the comparison would fail.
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
        // Part of the message looked for in the dying process's error output, so that a case
        // passes only if the intended check stopped it. Both mismatched closes expect the same
        // text.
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
        // The statement runs in a child process, which is why the stream is built inside it: the
        // abort ends the child, and the loop goes on with the next case in the parent.
        EXPECT_DEATH(
            {
                JsonStream json(out, 2);
                c.calls(json);
            },
            c.assertion)
            << c.what;
    }
}

// A value written apart, with the depth it will stand at, and placed later: the document reads
// as its dump, for each value of a document and every indent.
TEST(JsonStream, AValueWrittenApartIsPlacedAsItsDumpWouldHaveIt)
{
    const Json document = Json::parse(R"({"a": [1, {"b": []}], "f": [{"id": "x", "i": [1, 2]}, {"v": {}}], "z": {}})");
    // The member set apart is the first, the middle or the last of the object, so the commas
    // before and after a placed value are both covered.
    for (int indent : {-1, 0, 2})
        for (const char* apart : {"a", "f", "z"}) {
            std::ostringstream out;
            JsonStream whole(out, indent);
            whole.beginObject();
            for (auto it = document.begin(); it != document.end(); ++it) {
                whole.key(it.key());
                if (it.key() != apart) {
                    whole.tree(*it);
                    continue;
                }
                std::ostringstream written;
                // Depth 1 because the value will stand inside the outermost object: with indent 2,
                // the elements of "a" need four spaces and its closing bracket two, though this
                // stream itself starts with nothing open.
                JsonStream(written, indent, 1).tree(*it);
                // The finished text goes in through the callback, after key() has been called for
                // it just as for a value written directly.
                whole.written([&](std::ostream& o) { o << written.str(); });
            }
            whole.endObject();
            EXPECT_EQ(out.str(), document.dump(indent)) << "indent " << indent << ", apart " << apart;
        }
}

} // namespace
} // namespace oska::oskahost
