/*
 * Looks things up in a parsed tree, by single name or by path. The `find` methods return null for
 * what is absent, while `all` and `attribute` throw an error that names the element. `GetObject`
 * takes a path one piece at a time, and the three typed getters narrow its result. The pointers
 * and references handed out lead into the tree itself, so they last only as long as it does.
 */
#include "data/xml/XMLNode.h"

#include "data/text/Numbers.h"
#include "data/text/Text.h"

namespace cricket {
namespace {

[[noreturn]] void throwMissing(const XMLNode& node, std::string_view what) {
    throw XMLError("<" + node.name + "> has no " + std::string(what));
}

XMLNode::Object objectAtKey(const XMLNode& node, std::string_view key) {
    // The reserved keys are tested before tags, so a child element tagged "_text" can't be reached
    // by a path. The nameless root has no "_name", and there the key is looked up as a tag.
    if (key == "_text") return &node.text;
    if (key == "_name" && !node.name.empty()) return &node.name;
    // A tag leads to its whole list even when that holds one element, so a path needs an index
    // before it can go deeper.
    if (!key.starts_with('@')) return &node.all(key);

    const auto found = node.attributes.find(key.substr(1));
    if (found == node.attributes.end()) throwMissing(node, key);
    if (!found->second) return true;
    return &*found->second;
}

const XMLNode* nodeAtIndex(const XMLNodeList& list, const std::string& indexText) {
    // Text that isn't a number becomes -1 and fails the same range check as a negative index.
    const int index = parseInt(indexText).value_or(-1);
    if (index < 0 || index >= std::ssize(list)) throw XMLError("no element at index " + indexText);
    return &list[static_cast<std::size_t>(index)];
}

template <class Kind>
const Kind* as(const XMLNode::Object& object) {
    const auto* pointer = std::get_if<const Kind*>(&object);
    return pointer ? *pointer : nullptr;
}

}  // namespace

const XMLNode* XMLNode::findChild(std::string_view tag) const {
    const auto found = children.find(tag);
    // The parser creates a list together with its first element, so a list that is found has a
    // front.
    return found == children.end() ? nullptr : &found->second.front();
}

const std::string* XMLNode::findAttribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    // Null covers both an absent attribute and one without a value, so `attribute` throws for
    // either.
    return found != attributes.end() && found->second ? &*found->second : nullptr;
}

const XMLNodeList& XMLNode::all(std::string_view tag) const {
    const auto found = children.find(tag);
    if (found == children.end()) throwMissing(*this, tag);
    return found->second;
}

const std::string& XMLNode::attribute(std::string_view attributeName) const {
    const std::string* value = findAttribute(attributeName);
    if (!value) throwMissing(*this, attributeName);
    return *value;
}

XMLNode::Object XMLNode::GetObject(std::string_view path) const {
    Object reached = this;
    for (const std::string& piece : split(path, '>')) {
        // Nodes take keys and lists take indices. In "team>2>@name" the root gives a list, the
        // list its third element, and that element a string.
        if (const auto* node = as<XMLNode>(reached)) {
            reached = objectAtKey(*node, piece);
        } else if (const auto* list = as<XMLNodeList>(reached)) {
            reached = nodeAtIndex(*list, piece);
        }
    }
    return reached;
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    // Null when the path ends on a tag: "team" leads to a list, "team>0" to a node. A missing key
    // still throws.
    return as<XMLNode>(GetObject(path));
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    return as<XMLNodeList>(GetObject(path));
}

const std::string* XMLNode::GetValue(std::string_view path) const {
    return as<std::string>(GetObject(path));
}

}  // namespace cricket
