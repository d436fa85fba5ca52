/*
 * Answers three requests that only read: the title data, the news and the address of a download.
 * Title data and news start from what the content holds, and rows of the database are then laid
 * over it or added to it. The download address is built from the request and the configured base
 * URL. AddTitleOperations registers the three handlers, which otherwise stay private to this file.
 */
#include "platform/net/Http.h"
#include "server/backend/Content.h"
#include "server/backend/Database.h"
#include "server/backend/Operations.h"

namespace vusk::server {
namespace {

Outcome<api::TitleDataResult> GetTitleData(Call& call,
                                           const api::GetTitleDataRequest& /*request*/) {
    Content::Texts data = call.content.TitleData();
    auto overrides = call.database.Query("SELECT key, value FROM title_data");
    while (overrides.executeStep()) {
        const std::string key = overrides.getColumn(0).getString();
        // A row with a null value removes the key from the answer, which is how a row can hide an
        // entry of the content. An empty text is not null and replaces the value.
        if (overrides.isColumnNull(1)) data.erase(key);
        else data[key] = overrides.getColumn(1).getString();
    }
    return api::TitleDataResult{std::move(data)};
}

std::string InLanguage(const Content::Texts& texts, const std::string& language) {
    auto found = texts.find(language);
    // Falls back to English, then to an empty text: titles in "de" and "en" give a player of "fr"
    // the English one.
    if (found == texts.end()) found = texts.find("en");
    return found == texts.end() ? std::string() : found->second;
}

Outcome<api::TitleNewsResult> GetTitleNews(Call& call,
                                           const api::GetTitleNewsRequest& /*request*/) {
    std::vector<NewsArticle> articles = call.content.News();
    auto posted = call.database.Query("SELECT article FROM news");
    // An article that does not parse is left out, and the others are still listed.
    while (posted.executeStep())
        if (NewsArticle article; FromJsonText(posted.getColumn(0).getString(), article))
            articles.push_back(std::move(article));
    // Puts the greatest timestamp first. The sort is stable, so at equal timestamps the content's
    // articles stay ahead of the posted ones.
    std::ranges::stable_sort(articles, std::greater(), &NewsArticle::timestamp);

    const std::string language =
        call.database.Text("SELECT language FROM players WHERE id = ?", call.playerId).value();
    api::TitleNewsResult result;
    for (const NewsArticle& article : articles)
        result.news.push_back({article.timestamp, InLanguage(article.titles, language),
                               InLanguage(article.bodies, language)});
    return result;
}

Outcome<api::ContentDownloadUrlResult> GetContentDownloadUrl(
    Call& call, const api::GetContentDownloadUrlRequest& request) {
    if (request.httpMethod != "GET") return Invalid("Content is downloaded with GET");
    // The key is looked up before an address is made, so an unknown key fails here and not at the
    // download.
    if (!Content::Download(request.key))
        return BackendError{BackendErrorCode::NotFound, "There is no content of that key"};
    return api::ContentDownloadUrlResult{
        fmt::format("{}{}{}", call.options.baseUrl, DownloadPath, UrlEncode(request.key))};
}

}  // namespace

void AddTitleOperations(Operations& operations) {
    operations.Add<api::GetTitleDataRequest>(GetTitleData, Operations::Access::Reads);
    operations.Add<api::GetTitleNewsRequest>(GetTitleNews, Operations::Access::Reads);
    operations.Add<api::GetContentDownloadUrlRequest>(GetContentDownloadUrl,
                                                      Operations::Access::Reads);
}

}  // namespace vusk::server
