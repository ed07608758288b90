/*
 * Turns a tree of tags into XML text, or reads such a tree back into variables, under one set of
 * calls. Writer appends to a single string as the calls come, so their order is the order of the
 * text. Reader keeps a pointer to the element it stands on and looks up each tag or attribute by
 * name from there. Format takes either one as a template argument, and kReads tells it at compile
 * time which it has.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/xml/XMLNode.h"
#include "data/xml/XMLValues.h"

// The two directions in which `Format` can be walked. Both offer the same operations.
namespace cricket::save {

class Writer {
public:
    static constexpr bool kReads = false;

    Writer() { text_.reserve(kUsualSize); }

    void block(std::string_view tag, auto contents) {
        text_.append("<").append(tag).append(">");
        contents();
        text_.append("</").append(tag).append(">");
    }

    void optionalBlock(std::string_view tag, auto contents) { block(tag, contents); }

    void element(std::string_view tag, const auto& value) {
        block(tag, [&] { text_ += xml::spell(value); });
    }

    /// Written only if `present`.
    void optionalElement(std::string_view tag, const auto& value, bool present) {
        if (present) element(tag, value);
    }

    /// `count` empty elements; `attributes(index)` fills each.
    void list(std::string_view tag, int count, auto attributes) {
        for (int index = 0; index < count; ++index) {
            text_.append("<").append(tag);
            // The tag is still open while this runs, so the callback may add attributes but no
            // nested elements.
            attributes(index);
            text_.append(" />");
        }
    }

    void attribute(std::string_view name, const auto& value) { xml::appendAttribute(text_, name, value); }

    /// Marks the player at `index` if he is the team's `holder` of a role.
    void role(std::string_view name, int index, int holder, bool /*holdsIt*/) {
        if (index == holder) attribute(name, 1);
    }

    std::string takeText() { return std::move(text_); }

private:
    static constexpr std::size_t kUsualSize = 12'000;

    std::string text_;
};

/// Throws `XMLError` for anything that is missing or misspelt.
class Reader {
public:
    static constexpr bool kReads = true;

    explicit Reader(const XMLNode& root) : node_(&root) {}

    void block(std::string_view tag, auto contents) { inside(node_->child(tag), contents); }

    void optionalBlock(std::string_view tag, auto contents) {
        if (node_->findChild(tag)) block(tag, contents);
    }

    void element(std::string_view tag, auto& value) { xml::read(node_->child(tag).text, value); }

    /// When absent, `value` stays as it is.
    void optionalElement(std::string_view tag, auto& value, bool& present) {
        present = node_->findChild(tag) != nullptr;
        if (present) element(tag, value);
    }

    void list(std::string_view tag, int count, auto attributes) {
        const XMLNodeList& elements = node_->all(tag);
        // Checked before any element is read: for a side of 11, a save with 10 or 12 players
        // throws, and no index below runs past the elements.
        if (std::ssize(elements) != count) throw XMLError("<" + node_->name + "> lists too many or too few");
        for (int index = 0; index < count; ++index) {
            inside(elements[static_cast<std::size_t>(index)], [&] { attributes(index); });
        }
    }

    void attribute(std::string_view name, auto& value) { xml::read(node_->attribute(name), value); }

    void role(std::string_view name, int index, int& holder, bool& holdsIt) {
        const std::string* mark = node_->findAttribute(name);
        if (!mark) {
            // Only the player's flag is cleared; holder keeps the index it had until a marked
            // player replaces it.
            holdsIt = false;
        } else if (*mark == "1") {
            holdsIt = true;
            holder = index;
        }
    }

private:
    void inside(const XMLNode& node, auto contents) {
        // Lookups start from node_, so it must be put back for the tags that follow this element.
        const XMLNode* parent = std::exchange(node_, &node);
        contents();
        node_ = parent;
    }

    const XMLNode* node_;
};

}  // namespace cricket::save
