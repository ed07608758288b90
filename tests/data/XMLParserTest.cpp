/*
 * Fixes the exact behaviour of a lenient XML parser and of the path lookups on its nodes. Trees
 * are flattened to short strings, so each odd input can sit beside its expected result in one
 * table.
 */
#include "data/xml/XMLParser.h"

#include <gtest/gtest.h>

#include "Mutations.h"

namespace cricket {
namespace {

/// name[attribute=value,]{text}(children)
std::string outline(const XMLNode& node) {
    // The parse result is a nameless root, which is why the expected texts begin with a bracket.
    // Attributes come out in name order, not in the order written.
    std::string text = node.name;
    for (const auto& [name, value] : node.attributes) text += "[" + name + "=" + value.value_or("<true>") + "]";
    if (!node.text.empty()) text += "{" + node.text + "}";
    for (const auto& [tag, list] : node.children) {
        for (const XMLNode& child : list) text += "(" + outline(child) + ")";
    }
    return text;
}

TEST(XMLParser, KeepsTheQuirksThatStoredTextsRelyOn) {
    // Closing names are not checked, entities stay undecoded, and only a space ends a tag name.
    // Either quote mark ends a value, so "O'Dea" gives x=O and a stray attribute. A valueless
    // attribute reads as true in a self-closing tag but as empty otherwise. A DOCTYPE swallows
    // what follows.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<a>5</a><a>6</a>", "(a{5})(a{6})"},
        {"<a> x\n<b></b> y</a>", "(a{ x\n y}(b))"},
        {"<a><b x=\"1\" y='2' /><c z=\"\"/></a>", "(a(b[x=1][y=2])(c[z=]))"},
        {"<a><b>1</wrong>2</a>", "(a{2}(b{1}))"},
        {"<a/><b></b>", "(a/(b))"},
        {"<a x/><b y></b>", "(a[x=<true>])(b[y=])"},
        {"<a x=1 y=\"2\"></a>", "(a[x=][y=2])"},
        {"<a x=\"O'Dea\"></a>", "(a[Dea\"=][x=O])"},
        {"<a x=\"<b/> &amp; >\">&lt;</a>", "(a[x=<b/> &amp; >]{&lt;})"},
        {"<a\nx=\"1\"></a>", "(a\nx=\"1\")"},
        {"<a><![CDATA[<b>]]>!</a>", "(a{<b>!})"},
        {"<?xml version=\"1.0\"?><!-- <b> - > --><a></a>", "(a)"},
        {"<!DOCTYPE a><a></a>", ""},
        {"<a><b>1</b><c>", "(a(b{1})(c))"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(outline(XMLParser::Parse(text)), expected) << text;
}

TEST(XMLParser, RefusesOnlyOverClosingAndBottomlessNesting) {
    EXPECT_THROW(XMLParser::Parse("<a></a></a>"), XMLError);
    EXPECT_THROW(XMLParser::Parse(test::repeated("<a>", 1'000'000)), XMLError);
    // Exactly the maximum depth is still accepted, and elements left open at the end are no error.
    EXPECT_NO_THROW(XMLParser::Parse(test::repeated("<a>", XMLParser::kMaxDepth)));
}

TEST(XMLNode, PathsAlternateKeysAndIndices) {
    const XMLNode root = XMLParser::Parse("<cricket><team name='A'>x</team><team name='B' seeded/></cricket>");
    EXPECT_EQ(root.GetNodeList("cricket>0>team")->size(), 2u);
    EXPECT_EQ(root.GetNode("cricket>0>team>0")->text, "x");
    EXPECT_EQ(*root.GetValue("cricket>0>team>1>@name"), "B");
    // Whatever follows _name in a path is ignored.
    EXPECT_EQ(*root.GetValue("cricket>0>_name>7>ignored"), "cricket");
    EXPECT_EQ(root.GetObject("cricket>0>team>1>@seeded"), XMLNode::Object(true));
    // A path that ends at an element has no value, which gives null; the paths below do not
    // resolve and throw.
    EXPECT_EQ(root.GetValue("cricket>0"), nullptr);
    for (const char* path : {"hockey", "cricket>1", "cricket>x", "cricket>0>@name", "_name"}) {
        EXPECT_THROW(root.GetObject(path), XMLError) << path;
    }
}

}  // namespace
}  // namespace cricket
