import Vusk

PlaceAreasPreviewPins {}
