#pragma once

namespace vusk {

enum class LegalTextType { Privacy, Terms };

}  // namespace vusk
