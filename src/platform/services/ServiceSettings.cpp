/*
 * Reads services.json from the profile into ServiceSettings, overwriting the defaults only where
 * the file names a setting. parse() walks the JSON with tables that pair each member name with a
 * reader, and an Entry carries each value with its path so that an error can say where it is. An
 * unknown name, an unknown word or a wrong type throws; load() catches that, logs a warning and
 * returns plain defaults, so a bad file is never applied in part.
 */
#include "platform/services/ServiceSettings.h"

#include <fstream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace cricket::platform {
namespace {

using Json = nlohmann::json;
// The keys are views, so their text must outlive the map, as string literals do.
template <class T>
using Words = std::map<std::string_view, T>;

/// Printing a value recurses as deep as it is nested.
constexpr int kDeepestNesting = 16;

/// A value of the file, and its name for the warning.
struct Entry {
    std::string path;
    // Refers into the parsed document, so an Entry must not outlive it.
    const Json& value;

    [[noreturn]] void reject(std::string_view expected) const {
        throw std::runtime_error(fmt::format("{} must be {}", path.empty() ? "the whole file" : path, expected));
    }

    template <class Read>
    void forEachMember(Read read) const {
        if (!value.is_object()) reject("an object");
        // Builds dotted paths: "banner" inside "admob" becomes "admob.banner", while a member of
        // the whole file is just "admob".
        for (const auto& [key, member] : value.items()) read(key, Entry{path.empty() ? key : path + "." + key, member});
    }

    template <class T>
    T meaningOf(std::string_view word, const Words<T>& words, std::string_view verb = "") const {
        // An unknown word is rejected with the full list, in the map's sorted order: "admob.banner
        // must be one of failToShow, fill, noFill".
        if (const auto found = words.find(word); found != words.end()) return found->second;
        std::vector<std::string_view> known;
        for (const auto& each : words) known.push_back(each.first);
        reject(fmt::format("{}one of {}", verb, fmt::join(known, ", ")));
    }

    template <class T>
    T oneOf(const Words<T>& words) const {
        return meaningOf(value.is_string() ? value.get<std::string>() : "", words);
    }

    // Finds the reader by the member's name and runs it on the member. A setting that the file
    // leaves out runs no reader and so keeps its default. An unknown name is reported with the
    // path of the member itself.
    void readMembers(const Words<std::function<void(const Entry&)>>& readers) const {
        forEachMember(
            [&](const std::string& key, const Entry& member) { member.meaningOf(key, readers, "named ")(member); });
    }
};

// Makes a reader that stores the meaning of a word in the field. It holds the field by reference,
// so the field must outlive it, but owns its table, which callers pass as a temporary.
template <class T>
auto into(T& field, Words<T> words) {
    return [&field, words = std::move(words)](const Entry& entry) { field = entry.oneOf(words); };
}

void readNetwork(const Entry& entry, NetworkSettings& network) {
    const auto fill = [&](AdFormatX format) {
        return into(network.formats.at(format),
                    {{"fill", Fill::Fills}, {"noFill", Fill::NoFill}, {"failToShow", Fill::FailsToShow}});
    };
    // The word names a failure but the field holds success, so "none" stores true and "start"
    // stores false.
    entry.readMembers({{"failure", into(network.starts, {{"none", true}, {"start", false}})},
                       {"banner", fill(AdFormatX::Banner)},
                       {"mrec", fill(AdFormatX::MRec)},
                       {"interstitial", fill(AdFormatX::Interstitial)},
                       {"rewarded", fill(AdFormatX::Rewarded)},
                       {"appOpen", fill(AdFormatX::AppOpen)}});
}

void readConsent(const Entry& entry, ServiceSettings& settings) {
    using enum ConsentFailure;
    entry.readMembers(
        {{"region", into(settings.consentRegion, {{"other", ConsentRegion::Other}, {"eea", ConsentRegion::Eea}})},
         {"failure",
          into(settings.consentFailure, {{"none", None}, {"update", Update}, {"form", Form}, {"silent", Silent}})}});
}

void readAnalytics(const Entry& entry, ServiceSettings& settings) {
    using enum AnalyticsFailure;
    entry.readMembers(
        {{"failure", into(settings.analyticsFailure, {{"none", None}, {"start", Start}, {"fetch", Fetch}})}});
}

void readRemote(const Entry& entry, ServiceSettings& settings) {
    entry.forEachMember([&](const std::string& key, const Entry& member) {
        // Strings are kept without their quotes and anything else as its JSON text, so 5 becomes
        // "5" and true becomes "true".
        settings.remote[key] = member.value.is_string() ? member.value.get<std::string>() : member.value.dump();
    });
}

int readCount(const Entry& entry) {
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // Negative numbers and fractions, even 2.0, aren't unsigned and are rejected. The range is
    // compared in 64 bits before narrowing, so with a 32-bit int 2147483648 is refused rather than
    // wrapped.
    if (!entry.value.is_number_unsigned() || entry.value.get<std::uint64_t>() > kLargest) entry.reject("a count");
    return entry.value.get<int>();
}

ServiceSettings parse(const std::string& text) {
    // The callback runs while the text is being parsed, so nesting that is too deep stops the work
    // before any value can be printed. Returning true keeps each parsed value.
    const Json json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("it is nested too deeply");
        return true;
    });
    using enum Reachability;
    ServiceSettings settings;
    // The readers write straight into settings through references. If one throws, the half-filled
    // object is discarded with this call.
    Entry{"", json}.readMembers(
        {{"reachability", into(settings.reachability, {{"online", Online}, {"offline", Offline}, {"system", System}})},
         {"admob", [&](const Entry& entry) { readNetwork(entry, settings.admob); }},
         {"max", [&](const Entry& entry) { readNetwork(entry, settings.max); }},
         {"consent", [&](const Entry& entry) { readConsent(entry, settings); }},
         {"analytics", [&](const Entry& entry) { readAnalytics(entry, settings); }},
         {"remote", [&](const Entry& entry) { readRemote(entry, settings); }},
         {"rateAfterMatches", [&](const Entry& entry) { settings.rateAfterMatches = readCount(entry); }}});
    return settings;
}

}  // namespace

ServiceSettings ServiceSettings::load(const std::string& profileFolder) {
    const std::string path = profileFolder + "/services.json";
    std::ifstream file(path, std::ios::binary);
    // A profile without the file is an ordinary case, so it gives the defaults with no warning.
    if (!file) return {};
    // One byte more than the limit tells a file that is too large from one that just fits, without reading it all.
    std::string text(kMaxFileBytes + 1, '\0');
    // A file shorter than the buffer ends this read in a failed state, which is expected; gcount()
    // still tells how many bytes arrived, and the text is cut to that.
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    try {
        if (text.size() > kMaxFileBytes) throw std::runtime_error(fmt::format("it is over {} bytes", kMaxFileBytes));
        return parse(text);
    } catch (const std::exception& problem) {
        // Malformed JSON, excessive nesting, a rejected entry and an oversized file all arrive
        // here, and the exception's text gives the reason.
        logWarning("{} is ignored, and the defaults are used: {}", path, problem.what());
        return {};
    }
}

}  // namespace cricket::platform
