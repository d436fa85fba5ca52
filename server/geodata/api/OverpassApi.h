#pragma once

#include "platform/net/Http.h"

namespace vusk::server {

class Dataset;

/// Answers the one kind of Overpass query that the game makes.
namespace OverpassApi {

/// The buildings within the first bounding box of the query, as OpenStreetMap XML.
HttpResponse Buildings(const Dataset& dataset, const HttpRequest& request);
/// At least what the answer of `Buildings` takes, before it is made: its room is held first.
std::size_t AnswerSize(const Dataset& dataset, const HttpRequest& request);

}  // namespace OverpassApi
}  // namespace vusk::server
