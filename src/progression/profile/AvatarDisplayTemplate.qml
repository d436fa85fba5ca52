import Vusk

AvatarDisplay { Icon { anchors.fill: parent; sprite: "characters/dispatcher" } }
