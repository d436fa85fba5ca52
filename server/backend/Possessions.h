#pragma once

#include "server/backend/Call.h"
#include "server/backend/Content.h"

/// The calling player's currencies and items.
namespace vusk::server::Possessions {

api::UserInventory Read(Call& call);

/// Real money is none: it is a price, never a balance.
bool IsCurrency(Call& call, const std::string& code);
int Balance(Call& call, const std::string& code);
/// A balance stops at the largest 32-bit number.
void Deposit(Call& call, const std::string& code, std::int64_t amount);
/// False, and nothing is taken, when the balance is too low.
[[nodiscard]] bool Withdraw(Call& call, const std::string& code, std::int64_t amount);

bool Owns(Call& call, const std::string& itemId);
void AddDurableItem(Call& call, const std::string& itemId);
/// Hands over an item of that catalog with all that it bundles.
void Grant(Call& call, const BackendCatalog& catalog, const api::CatalogItem& item);

}  // namespace vusk::server::Possessions
