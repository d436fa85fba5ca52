import Vusk

UnitCommands { isAnimatedFadeIn: true; isAnimatedFadeOut: true }
