#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cricket {

/// A document that can't be parsed, or that lacks what its reader needs.
struct XMLError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct XMLNode;
using XMLNodeList = std::vector<XMLNode>;

/// One element, or the nameless root that holds a document's top-level elements.
struct XMLNode {
    std::string name;
    std::string text;  ///< All character data directly inside, untrimmed.
    /// An attribute left without a value before "/>" is present but has no text.
    std::map<std::string, std::optional<std::string>, std::less<>> attributes;
    std::map<std::string, XMLNodeList, std::less<>> children;  ///< By tag, each list in document order.

    // Null when absent.
    const XMLNode* findChild(std::string_view tag) const;
    const std::string* findAttribute(std::string_view attributeName) const;

    // These throw `XMLError` when absent.
    const XMLNodeList& all(std::string_view tag) const;
    const XMLNode& child(std::string_view tag) const { return all(tag).front(); }
    const std::string& attribute(std::string_view attributeName) const;

    /// What a path leads to; `true` stands for an attribute without a value.
    using Object = std::variant<const XMLNode*, const XMLNodeList*, const std::string*, bool>;

    /// Walks keys and list indices in turn, as in "cricket>0>team>2>@name". A key is a tag, "@" and an attribute's
    /// name, "_name" or "_text". Throws `XMLError` for a missing key or a bad index.
    Object GetObject(std::string_view path) const;

    // `GetObject`, or null when the path leads to another kind of thing.
    const XMLNode* GetNode(std::string_view path) const;
    const XMLNodeList* GetNodeList(std::string_view path) const;
    const std::string* GetValue(std::string_view path) const;
};

}  // namespace cricket
