import Vusk

SelectedAreaDisplay {}
