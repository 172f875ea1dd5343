/*
 * Parses small XML texts, reads them through node handles, edits them and compares the compact
 * text written back. A document owns the tree and nodes are light handles into it, so a change
 * made through one handle shows in the document's text. The tests also fix what happens at the
 * edges: missing nodes and attributes, text that is not well formed, and a declaration that is
 * kept, dropped or added.
 */
#include "platform/xml/xml_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

TEST(XmlDocument, ReadsElementsAttributesAndTextInDocumentOrder) {
    const auto document = XmlDocument::Parse(
        "<?xml version=\"1.0\"?><root><part name=\"Eye\" empty=\"\"><size>1.5</size><tip>a &amp; <![CDATA[<b>]]> c</tip></part>"
        "<!-- note --><part/></root>");
    ASSERT_TRUE(document);
    const XmlNode root = document->Root();
    EXPECT_EQ(root.Name(), "root");
    std::vector<std::string> names;
    for (XmlNode child : root.Children()) names.emplace_back(child.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"part", "part"}));  // the comment is not kept

    const XmlNode part = root.Child("part");
    EXPECT_EQ(part.Attribute("name"), "Eye");
    EXPECT_EQ(part.Attribute("empty"), "");  // present but empty is not missing
    EXPECT_FALSE(part.Attribute("nam"));
    EXPECT_EQ(part.Child("size").Text(), "1.5");
    // InnerText joins all pieces, here "a & ", the CDATA "<b>" and " c", while Text stops after
    // the first.
    EXPECT_EQ(part.Child("tip").InnerText(), "a & <b> c");
    EXPECT_EQ(part.Child("tip").Text(), "a & ");  // only the first piece of text
    EXPECT_TRUE(part.Child("tip").FirstChild().IsText());
    EXPECT_FALSE(part.Child("missing"));
    // An empty handle answers with nothing instead of failing.
    const XmlNode none = part.Child("missing").Child("deeper");
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.InnerText(), "");
    EXPECT_FALSE(none.Attribute("name"));
    // Equal iterators mean a range-for over a missing node's children runs zero times.
    EXPECT_TRUE(none.Children().begin() == none.Children().end());
}

TEST(XmlDocument, BadTextIsRefusedWithTheReason) {
    // In turn: no input, a wrong end tag, an attribute without quotes, and text without an
    // element.
    for (const char* text : {"", "<a><b></a>", "<a x=1/>", "plain words"}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(text, XmlDeclaration::Drop, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(XmlDocument, EditsAreWrittenCompactlyWithEscapesAndEndTags) {
    // The indentation in this text is not kept: the output below has nothing between the tags.
    auto document = XmlDocument::Parse("<values>\n  <int>\n    <a>1</a>\n  </int>\n</values>", XmlDeclaration::Keep);
    ASSERT_TRUE(document);
    // The text had no declaration to keep, so this adds the default one.
    document->EnsureDeclaration();
    XmlNode root = document->Root();
    XmlNode group = root.AppendElement("string");
    // The text is given raw and escaped on writing: <, & and > become entities, and the quote
    // stays as it is inside an element.
    EXPECT_TRUE(group.AppendElement("b").SetText("x<&>\"y"));
    group.AppendElement("c");
    XmlNode ints = root.Child("int");
    EXPECT_TRUE(ints.Child("a").SetText("2"));
    // A refused removal changes nothing, which the next text shows: <a>2</a> is still under int.
    EXPECT_FALSE(group.RemoveChild(ints.Child("a")));  // not a child of that group
    EXPECT_EQ(
        document->CompactText(),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><values><int><a>2</a></int><string><b>x&lt;&amp;&gt;\"y</b><c></c></string>"
        "</values>");
    // Removing the last child leaves the element in place, written as an empty pair of tags.
    EXPECT_TRUE(ints.RemoveChild(ints.Child("a")));
    EXPECT_EQ(
        document->CompactText(),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><values><int></int><string><b>x&lt;&amp;&gt;\"y</b><c></c></string></values>");
}

TEST(XmlDocument, ADeclarationIsKeptOnlyWhenAskedAndAddedOnlyOnce) {
    // The standalone attribute tells this declaration from the default one, so a replacement would
    // show in the text.
    const std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><a/>";
    auto kept = XmlDocument::Parse(text, XmlDeclaration::Keep);
    ASSERT_TRUE(kept);
    // Top is the level above the root element; the declaration is a child there, not of the root.
    EXPECT_TRUE(kept->Top().FirstChild().IsDeclaration());
    kept->EnsureDeclaration();
    EXPECT_EQ(kept->CompactText(), "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><a></a>");

    // Parse drops the declaration unless told to keep it.
    auto dropped = XmlDocument::Parse(text);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->CompactText(), "<a></a>");
    dropped->EnsureDeclaration();
    EXPECT_EQ(dropped->CompactText(), "<?xml version=\"1.0\" encoding=\"utf-8\"?><a></a>");
}
