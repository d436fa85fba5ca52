pragma Singleton
import QtQml
import Vusk

// Translates inside a binding: `text: Loca.text("Popups/Sell")`.
QtObject {
    readonly property Translation translation: Translation {}

    // Reading `language` is what makes the caller's binding follow a change of language.
    function text(term: string): string {
        return translation.translate(term, translation.language);
    }
}
