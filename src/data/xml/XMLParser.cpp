/*
 * Builds the tree in a single forward pass. `scan` sees each character first and deals with
 * declarations, comments and CDATA; the rest goes to the handler for the current `place_`.
 * Unfinished pieces gather in the string members until a delimiter ends them, and are then stored
 * in the innermost open element, `open_.back()`. A finished tag name pushes or pops that stack.
 * Elements still open when the text ends stay in the tree as they are.
 */
#include "data/xml/XMLParser.h"

#include <utility>

namespace cricket {
namespace {

constexpr std::string_view kCdataStart = "<![CDATA[";

/// One pass over a text, a character at a time.
class Scanner {
public:
    Scanner(std::string_view content, XMLNode& root) : content_(content), open_{&root} {}

    void run() {
        // `take` leaves `at_` on the last character of a mark, and the increment here then steps
        // past it.
        for (; at_ < content_.size(); ++at_) scan(content_[at_]);
    }

private:
    enum class Place { Text, TagName, BetweenAttributes, AttributeName, BeforeValue, Quotes };

    // Declarations, comments and CDATA interrupt whatever is being read, each other included, and it resumes after.
    void scan(char c) {
        // Tested first, so nothing inside a declaration is looked at until "?>". In the next test,
        // a "<" within a quoted value is left as plain text.
        if (inDeclaration_) {
            inDeclaration_ = !take("?>");
        } else if (c == '<' && place_ != Place::Quotes && enterSection()) {
            return;
        } else if (inComment_) {
            // The first "-" of "-->" has been passed by now, so this looks back for it. A comment
            // begins at an earlier character, so `at_` is at least 1.
            inComment_ = !(content_[at_ - 1] == '-' && take("->"));
        } else if (inCdata_) {
            inCdata_ = !take("]]>");
            // Skipped once the end mark is taken, which keeps "]]>" out of the text.
            if (inCdata_) text_ += c;
        } else {
            scanMarkup(c);
        }
    }

    bool enterSection() {
        if (ahead("<?")) {
            inDeclaration_ = true;
            return true;
        }
        if (inComment_ || !ahead("<!")) return false;
        // `take` also moves past the whole mark, so none of it is read as character data. For a
        // comment `at_` stays on the "<".
        const bool cdata = content_.size() - at_ > kCdataStart.size() && take(kCdataStart);
        (cdata ? inCdata_ : inComment_) = true;
        return true;
    }

    void scanMarkup(char c) {
        switch (place_) {
            case Place::Text: return scanText(c);
            case Place::TagName: return scanTagName(c);
            case Place::Quotes: return scanQuoted(c);
            default: return scanAttributes(c);
        }
    }

    void scanText(char c) {
        if (c == '<') {
            place_ = Place::TagName;
        } else {
            text_ += c;
        }
    }

    void scanTagName(char c) {
        // A space or ">" can't end a name that hasn't begun, so it becomes part of it and no name
        // is empty. A "/" is part of the name as well: "<br/>" opens an element called "br/",
        // while "<br />" opens and closes "br".
        if ((c != ' ' && c != '>') || tagName_.empty()) {
            tagName_ += c;
            return;
        }
        // The text gathered so far belongs to the element that was open before this tag, so it is
        // stored before the stack changes. In "<a>x<b>y</b>z</a>", a gets "xz" and b gets "y".
        open_.back()->text += text_;
        text_.clear();
        if (tagName_.starts_with('/')) {
            closeElement();
        } else {
            openElement();
        }
        tagName_.clear();
        place_ = c == ' ' ? Place::BetweenAttributes : Place::Text;
    }

    void scanAttributes(char c) {
        if (take("/>")) {
            // Has to come before the close, because it writes to the innermost open element. In
            // "<a b />" or "<a b/>" a pending b is stored without a value; in "<a b>" it gets an
            // empty one.
            storeAttribute(std::nullopt);
            closeElement();
            place_ = Place::Text;
        } else if (c == '>') {
            storeAttribute("");
            place_ = Place::Text;
        } else if (place_ == Place::BeforeValue) {
            // Other characters before the quote are passed over, so both a="5" and a ="5" give
            // "5".
            if (isQuote(c)) place_ = Place::Quotes;
            if (c == ' ') storeAttribute("");
        } else if (place_ == Place::AttributeName && (c == ' ' || c == '=')) {
            place_ = Place::BeforeValue;
        } else if (c != ' ') {
            attributeName_ += c;
            place_ = Place::AttributeName;
        }
    }

    void scanQuoted(char c) {
        if (isQuote(c)) {
            // The exchange empties the buffer for the next value, and storing moves `place_` out
            // of the quotes.
            storeAttribute(std::exchange(attributeValue_, {}));
        } else {
            attributeValue_ += c;
        }
    }

    void storeAttribute(std::optional<std::string> value) {
        // With no name pending only the place changes, as in "<a >". A repeated name keeps its
        // last value.
        if (!attributeName_.empty()) open_.back()->attributes[std::exchange(attributeName_, {})] = std::move(value);
        place_ = Place::BetweenAttributes;
    }

    void openElement() {
        // The list includes the root, so 256 elements can be open at once, when its size is 257,
        // and the next one throws.
        if (open_.size() > XMLParser::kMaxDepth) throw XMLError("elements are nested too deeply");
        // Growing this list moves only closed siblings, so the pointers to open elements hold.
        XMLNode& element = open_.back()->children[tagName_].emplace_back();
        element.name = tagName_;
        open_.push_back(&element);
    }

    void closeElement() {
        // The root is never popped, so `open_.back()` exists throughout the pass.
        if (open_.size() == 1) throw XMLError("an element is closed that was never opened");
        open_.pop_back();
    }

    static bool isQuote(char c) { return c == '"' || c == '\''; }

    // `at_` must not be past the end, where `substr` would throw; the loop in `run` and `take`
    // keep it inside.
    bool ahead(std::string_view mark) const { return content_.substr(at_).starts_with(mark); }

    /// Moves to the last character of `mark` when it starts here.
    bool take(std::string_view mark) {
        if (!ahead(mark)) return false;
        at_ += mark.size() - 1;
        return true;
    }

    std::string_view content_;
    std::size_t at_ = 0;
    std::vector<XMLNode*> open_;  ///< The root, then every element not yet closed.
    Place place_ = Place::Text;
    bool inDeclaration_ = false;
    bool inComment_ = false;
    bool inCdata_ = false;
    std::string text_;
    std::string tagName_;
    std::string attributeName_;
    std::string attributeValue_;
};

}  // namespace

XMLNode XMLParser::Parse(std::string_view content) {
    XMLNode root;
    // The scanner holds pointers into `root`, and being a temporary it is gone before `root` is
    // returned.
    Scanner(content, root).run();
    return root;
}

}  // namespace cricket
