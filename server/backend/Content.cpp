/*
 * Serves the backend's configuration from files, most of it parsed when first asked for and then
 * kept in memory. These accessors take one mutex, fill an empty optional and hand out a reference
 * or pointer into it, which stays valid after the lock is gone because a filled optional is not
 * replaced. Title data is merged anew for each caller and returned by value, since other services
 * may add to it. Downloads use neither the kept documents nor the mutex.
 */
#include "server/backend/Content.h"

#include <QCoreApplication>

#include "platform/base/Files.h"
#include "platform/net/JsonMapping.h"

namespace vusk::server {
namespace {

constexpr std::array<std::string_view, 4> KnownCatalogs{
    CatalogVersions::ShopBundles, CatalogVersions::AchievementRewards,
    CatalogVersions::DailyLogin2Bonus, CatalogVersions::MasteryRewards};

/// Where the build puts a document that it has made from the tables.
std::filesystem::path GeneratedPath(std::string_view fileName) {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
           "BackendContent" / fileName;
}

template <class Document>
Document Read(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path.string());
    Document document;
    if (const auto read = FromJsonText(*text, document); !read)
        throw std::runtime_error(fmt::format("{}: {}", path.string(), read.Error()));
    return document;
}

// The caller must hold `reading`, since the optional is tested and filled here without a lock.
// When `Read` throws, `kept` stays empty, so the next call tries the file again.
template <class Document>
const Document& ReadOnce(std::optional<Document>& kept, const std::filesystem::path& path) {
    if (!kept) kept = Read<Document>(path);
    return *kept;
}

/// A value that is not a text is served as its JSON, so that the files need no nested quoting.
Content::Texts ReadTitleData(std::string_view baseUrl) {
    Content::Texts merged;
    for (const auto& path : ListFiles(ContentPath("title_data"), ".json")) {
        for (const auto& [key, value] : Read<std::map<std::string, Json>>(path)) {
            // A JSON string is taken without its quotes, while the number 5 becomes the text 5.
            // When two files share a key, the one that `ListFiles` gives later wins.
            const std::string text = value.is_string() ? value.get<std::string>() : DumpJson(value);
            merged[key] = Text::Replace(text, "${baseUrl}", baseUrl);
        }
    }
    return merged;
}

}  // namespace

void NewsArticle::MapJson(JsonFields& field) {
    field("Timestamp", timestamp);
    field("Title", titles);
    field("Body", bodies);
}

const BackendCatalog* Content::FindCatalog(const std::string& version) {
    // Must come before `catalogs[version]`, which inserts an entry for whatever it is given: the
    // list keeps unknown versions out of the map and out of a path. Later insertions into the map
    // leave pointers already handed out valid.
    if (std::ranges::count(KnownCatalogs, version) == 0) return nullptr;
    const std::scoped_lock lock(reading);
    return &ReadOnce(catalogs[version], GeneratedPath(CatalogFileName(version)));
}

const ShopBundlesStore* Content::FindStore(std::string_view id) {
    const std::scoped_lock lock(reading);
    const auto& all = ReadOnce(stores, GeneratedPath(StoresFileName));
    const auto found = std::ranges::find(all, id, &ShopBundlesStore::storeId);
    return found == all.end() ? nullptr : &*found;
}

const MasteryVerifyConfiguration& Content::Mastery() {
    const std::scoped_lock lock(reading);
    return ReadOnce(mastery, GeneratedPath(MasteryVerifyConfiguration::FileName));
}

Content::Texts Content::TitleData() {
    const std::scoped_lock lock(reading);
    if (!titleData) titleData = ReadTitleData(baseUrl);
    Texts merged = suppliedTitleData;
    // `insert` leaves a key that is present alone, so supplied values win: A=1 supplied, with A=2
    // and B=3 from the files, gives A=1 and B=3.
    merged.insert(titleData->begin(), titleData->end());
    return merged;
}

void Content::SupplyTitleData(const Texts& values) {
    const std::scoped_lock lock(reading);
    for (const auto& [key, value] : values) suppliedTitleData[key] = value;
}

const std::vector<NewsArticle>& Content::News() {
    const std::scoped_lock lock(reading);
    return ReadOnce(news, ContentPath("backend/news.json"));
}

const RewardsConfiguration& Content::LeagueRewards() {
    const std::scoped_lock lock(reading);
    return ReadOnce(leagueRewards,
                    ContentPath("backend") / std::string(RewardsConfiguration::FileName));
}

const api::CurrencyAmounts& Content::StartingBalances() {
    const std::scoped_lock lock(reading);
    return ReadOnce(startingBalances, ContentPath("backend/starting_balances.json"));
}

const std::map<std::string, std::vector<std::string>>& Content::BlockedWords() {
    const std::scoped_lock lock(reading);
    return ReadOnce(blockedWords, ContentPath("backend/blocked_words.json"));
}

std::optional<std::string> Content::Download(std::string_view key) {
    // The key comes from outside, so it is compared with the folder's files and never made a path.
    for (const auto& path : ListFiles(ContentPath("backend/downloads"), ".json"))
        if (path.filename().string() == key) return ReadFile(path);
    return std::nullopt;
}

}  // namespace vusk::server
