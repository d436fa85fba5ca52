#pragma once

namespace vusk {

/// Where the settings are scrolled to when code opens them.
enum class SettingsSection { Top, HelpLinks, Mapbox };

}  // namespace vusk
