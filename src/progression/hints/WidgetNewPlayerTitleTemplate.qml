import Vusk

WidgetNewPlayerTitle {}
