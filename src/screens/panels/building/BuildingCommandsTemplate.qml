import Vusk

BuildingCommands { isAnimatedFadeIn: true; isAnimatedFadeOut: true }
