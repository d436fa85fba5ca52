import Vusk

// What cannot be undone.
ChunkyButton {
    color: Theme.danger
}
