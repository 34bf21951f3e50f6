#pragma once
// JSON written as it goes: the structure (objects, arrays, keys) by hand, each value or small
// subtree dumped by nlohmann-json, so a report of any size is never held as one document.
// The output is byte for byte what nlohmann-json's dump of the whole document gives, with
// the same indent (negative: compact) and invalid UTF-8 replaced. The calls must nest as a
// document does (one top-level value, keys only in objects, each followed by its value); debug
// builds assert that they do.

#include <algorithm>
#include <cassert>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace oska::oskahost {

class JsonStream {
public:
    // `depth`: the levels that enclose what this stream writes, for its indentation (a value
    // written apart, to be placed inside another document with `written`).
    JsonStream(std::ostream& out, int indent, std::size_t depth = 0) : out_(out), indent_(indent), depth_(depth) {}

    void beginObject() { open(true); }
    void endObject() { close(true); }
    void beginArray() { open(false); }
    void endArray() { close(false); }
    // The key of the next value, in an object.
    void key(const std::string& name);
    // One value in an array or after a key; any JSON type.
    template <typename Json>
    void value(const Json& v)
    {
        assert(valueMayFollow() && "a value goes after a key, into an array, or is the only top-level one");
        startValue();
        writeIndented(v.dump(indent_, ' ', false, Json::error_handler_t::replace));
    }

    // One value that `write` puts out as a stream of this indent wrote it at this depth.
    void written(const std::function<void(std::ostream&)>& write)
    {
        assert(valueMayFollow() && "a value goes after a key, into an array, or is the only top-level one");
        startValue();
        write(out_);
    }

    // A whole tree, written container by container: only containers that hold no container
    // are dumped in one piece.
    template <typename Json>
    void tree(const Json& v)
    {
        if (!v.is_structured() || std::none_of(v.begin(), v.end(), [](const Json& c) { return c.is_structured(); })) {
            value(v);
            return;
        }
        v.is_object() ? beginObject() : beginArray();
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (v.is_object())
                key(it.key());
            tree(*it);
        }
        v.is_object() ? endObject() : endArray();
    }

private:
    void open(bool object);
    void close(bool object);
    bool valueMayFollow() const;
    // The separator and line break before a value (nothing after a key).
    void startValue();
    void newline(std::size_t depth);
    // A dumped subtree, its lines indented to the current depth.
    void writeIndented(const std::string& dumped);

    struct Level {
        bool object;
        bool empty = true;
    };
    std::ostream& out_;
    int indent_;
    std::size_t depth_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
    bool topLevelStarted_ = false;
};

} // namespace oska::oskahost
