import Vusk

BuildingUpgradeCommands { isAnimatedFadeIn: true; isAnimatedFadeOut: true }
