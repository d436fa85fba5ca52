import Vusk

WidgetNewAvatarItem {}
