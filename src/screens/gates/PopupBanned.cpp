/*
 * Fills the ban popup with one of two descriptions and, for a temporary ban, with its end in the
 * device's local time and date format.
 */
#include "screens/gates/PopupBanned.h"

#include <QDateTime>
#include <QLocale>

#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Localization.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

// The placeholder inside the translated text. It has to match the translations to the letter, or
// no date is put in.
constexpr std::string_view DateKey = "{[Day/Month/Year hour:minute:second]}";

}  // namespace

void PopupBanned::SetBannedUntil(DateTime value) {
    bannedUntil = value;
    banDescText->SetTerm(IsTemporaryBan() ? "Popups/Player_ban_temp_desc"
                                          : "Popups/Player_ban_permanent_desc");
    banPeriodText->SetActive(IsTemporaryBan());
    // A permanent ban has no end to format, and its period line was just hidden.
    if (!IsTemporaryBan()) return;

    // The end is kept in UTC and shifted by the device's offset: with two hours, or 7200 seconds,
    // 12:00 UTC is shown as 14:00.
    const auto local =
        QDateTime::fromSecsSinceEpoch(bannedUntil.UnixSeconds(), Qt::OffsetFromUTC,
                                      static_cast<int>(Time::DeviceUtcOffset().TotalSeconds()));
    const QString date = QLocale(ToQt(device->CultureName())).toString(local, QLocale::ShortFormat);
    banPeriodText->SetText(Text::Replace(Localization::GetTranslation("Popups/Player_ban_period"),
                                         DateKey, date.toStdString()));
}

}  // namespace vusk

#include "moc_PopupBanned.cpp"
