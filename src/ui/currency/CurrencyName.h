#pragma once

#include <QString>

#include "platform/base/Log.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

/// The currency that a template names, such as "Coins" or "T2".
inline CurrencyType CurrencyOfName(const QString& name) {
    const auto currency = ParseEnum<CurrencyType>(name.toStdString());
    if (!currency) Log::Error("A template names the unknown currency {}", name.toStdString());
    return currency.value_or(CurrencyType::Coins);
}

}  // namespace vusk
