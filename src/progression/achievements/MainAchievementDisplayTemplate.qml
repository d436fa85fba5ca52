import Vusk

MainAchievementDisplay {}
